// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A disc image made of files, as cue sheets and cdrdao tables of contents describe one: its
// layout (which sectors come from which file, which are silence) and the files themselves,
// opened, from which its sectors are read back.

#include "platform/media/cd/cd_toc.h"
#include "platform/media/cd/cue_sheet.h"
#include "platform/media/cd/disc_layout.h"
#include "platform/media/cd/track_file.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace cd {

// Opens the files a sheet names, relative to its folder (or where an absolute name points),
// each file once however often the sheet names it; a missing file that holds only data tracks
// is taken as silence as long as the sheet says (CueFile::impliedBytes). `document` names the sheet
// in messages ("the cue sheet"). Raises SourceError naming a file that is missing, unreadable or
// undecodable.
std::vector<std::shared_ptr<TrackFile>> openSheetFiles(const std::filesystem::path& folder,
                                                       const std::vector<CueFile>& files,
                                                       const std::string& document);

// The text of a sheet (a cue sheet or a table of contents), no longer than `limit` and one
// byte (the parsers refuse what is longer). Raises SourceError when it cannot be read.
std::string readSheetText(const std::string& path, std::size_t limit, const std::string& document);

class FileDisc {
public:
    // files[i] is the file of the layout's segments that name i.
    FileDisc(DiscLayout layout, std::vector<std::shared_ptr<TrackFile>> files);

    const CdToc& toc() const { return layout_.toc; }

    // Reads count sectors of sound from lba. False when a file cannot give them; readError()
    // then says why, and endReached() whether the file simply ends before them. Reader thread.
    bool read(std::int32_t lba, std::int32_t count, std::uint8_t* out);
    const std::string& readError() const { return readError_; }
    bool endReached() const { return endReached_; }

private:
    bool readSegment(const DiscSegment& segment, std::int64_t lba, std::int64_t count,
                     std::uint8_t* out);

    DiscLayout layout_;
    std::vector<std::shared_ptr<TrackFile>> files_;
    TrackFile* lastFile_ = nullptr;
    std::string readError_;
    bool endReached_ = false;
};

} // namespace cd
