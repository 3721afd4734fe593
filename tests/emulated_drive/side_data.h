// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a drive reads besides the sound: the CD-Text packs of the lead-in (READ TOC format 5)
// and the Q sub-channel of each sector (READ CD), each with the CRC the disc carries.

#include "disc_image.h"

#include <cstdint>
#include <vector>

namespace emulated_drive {

// CRC-16 of the CD's sub-channel and CD-Text: polynomial x^16 + x^12 + x^5 + 1, from 0,
// the result inverted (the disc stores it so).
std::uint16_t subChannelCrc(const std::uint8_t* data, std::size_t length);

// The disc's CD-Text as 18-byte packs (one block, ISO 8859-1, English): titles, performers
// and songwriters of the disc and its tracks, then the three size packs. Empty without text.
std::vector<std::uint8_t> cdTextPacks(const DiscImage& disc);

// The formatted Q sub-channel of sector lsn (mode 1, its position): 10 bytes and their CRC.
void qSubChannel(const DiscImage& disc, std::int32_t lsn, std::uint8_t out[12]);

} // namespace emulated_drive
