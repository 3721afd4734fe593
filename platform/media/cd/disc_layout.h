// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where each sector of a disc image made of files comes from: runs of sectors from files and
// runs of silence, from sector 150 on, as a real disc holds them. Cue sheets and cdrdao tables
// of contents are both laid out into it, and read back through it (FileDisc).
//
// For a cue sheet: the files it names, laid end to end in the order the sheet uses them, with
// the silence of PREGAP and POSTGAP lines between. A track starts at its INDEX 01; what lies
// between a track's INDEX 00 and INDEX 01 is the end of the track before it, as on a disc.

#include "platform/media/cd/cd_toc.h"
#include "platform/media/cd/cue_sheet.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace cd {

// A run of sectors of the disc: from one file, or silence.
struct DiscSegment {
    std::int64_t lba;            // first sector on the disc
    std::int64_t sectors;        // how many
    int file;                    // index into the disc's files; -1 for silence
    std::int64_t offset;         // bytes into the file of the first sector
    std::int32_t bytesPerSector; // in the file: 2352 for sound, more with sub-channel data
    bool sound;                  // an audio track's sectors; a data track's read as silence
};

struct DiscLayout {
    CdToc toc;
    std::vector<DiscSegment> segments; // in disc order, without gaps between them
};

// Lays out the sheet's disc. fileBytes(i) is the length in bytes of file i (for a decoded file,
// of its sound as 16-bit stereo). Raises SourceError when the sheet's indexes run backwards, an
// index lies past the end of its file, or the disc would be longer than the device can count.
// Any thread.
DiscLayout layOutDisc(const CueSheet& sheet,
                      const std::function<std::int64_t(std::size_t)>& fileBytes);

} // namespace cd
