// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The disc of a cue sheet: the sheet read with libcue, every file it names opened (relative to
// the sheet's folder, or where an absolute name points), the disc laid out from them, and its
// sectors read back from the files.

#include "platform/media/cd/cd_toc.h"
#include "platform/media/cd/disc_layout.h"
#include "platform/media/cd/track_file.h"

#include <memory>
#include <string>
#include <vector>

namespace cd {

class CueDisc {
public:
    // Reads the sheet at path and opens its files. Raises SourceError saying what is wrong
    // (naming a missing or undecodable file). Any thread.
    explicit CueDisc(const std::string& sheetPath);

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
    std::vector<std::unique_ptr<TrackFile>> files_;
    int lastFile_ = -1;
    std::string readError_;
    bool endReached_ = false;
};

} // namespace cd
