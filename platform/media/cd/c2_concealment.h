// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Samples a drive flags in its C2 error pointers are never played. The drive's error correction
// gave up on them, so they hold whatever it guessed: often full-scale noise.
//
// A sector's C2 pointers are 294 bytes following its 2352 bytes of sound: one bit for each byte
// of sound, the first byte's in the most significant bit. A stereo sample (four bytes) with any
// byte flagged is concealed: a short run is bridged by a straight line between the good samples
// either side, as a hardware player interpolates; a run longer than a sector, or one with no good
// sample on either side, is muted.

#include <cstdint>

namespace cd {

inline constexpr std::int32_t kC2BytesPerSector = 294;

// Conceals the flagged samples of `sectors` sectors of sound (16-bit little-endian stereo) in
// `audio`, their pointers in `c2`; returns how many samples it concealed. Any thread.
std::int64_t concealFlaggedSamples(std::uint8_t* audio, const std::uint8_t* c2,
                                   std::int32_t sectors);

} // namespace cd
