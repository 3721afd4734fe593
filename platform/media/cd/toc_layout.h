// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The disc of a cdrdao table of contents, laid out as cdrdao lays out what it writes: from
// sector 150, each track its pieces end to end, its length rounded up to whole sectors (the
// last padded with zeros), its INDEX 01 after its pregap.

#include "platform/media/cd/disc_layout.h"
#include "platform/media/cd/toc_sheet.h"

#include <cstdint>
#include <functional>

namespace cd {

// fileBytes(i) is the length in bytes of file i (for a decoded file, of its sound as 16-bit
// stereo). Raises SourceError when a piece lies past the end of its file, a track's start lies
// at or past its end, or the disc would be longer than the device can count. Any thread.
DiscLayout layOutToc(const TocSheet& sheet,
                     const std::function<std::int64_t(std::size_t)>& fileBytes);

} // namespace cd
