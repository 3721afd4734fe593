// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where each sector of a disc image made of files comes from: the files a cue sheet names,
// laid end to end in the order the sheet uses them, with the silence of PREGAP and POSTGAP lines
// between, from sector 150 on, as a real disc holds them. A track starts at its INDEX 01; what
// lies between a track's INDEX 00 and INDEX 01 is the end of the track before it, as on a disc.

#include "platform/media/cd/cd_toc.h"
#include "platform/media/cd/cue_sheet.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace cd {

// A run of sectors of the disc: from one file, or silence.
struct DiscSegment {
    std::int64_t lba;     // first sector on the disc
    std::int64_t sectors; // how many
    int file;             // index into CueSheet::files; -1 for silence
    std::int64_t offset;  // bytes into the file of the first sector
    std::int32_t bytesPerSector;
};

struct DiscLayout {
    CdToc toc;
    std::vector<DiscSegment> segments; // in disc order, without gaps between them
};

// Lays out the sheet's disc. fileBytes(i) is the length in bytes of file i (for a decoded file,
// of its sound as 16-bit stereo). A file shorter than its indexes keeps its place: the sectors
// it lacks are still on the disc and fail when read. Raises SourceError when the sheet's indexes
// run backwards or the disc would be longer than the device can count. Any thread.
DiscLayout layOutDisc(const CueSheet& sheet,
                      const std::function<std::int64_t(std::size_t)>& fileBytes);

} // namespace cd
