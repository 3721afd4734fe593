// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Conversions between milliseconds from the start of a disc and the packed CD time formats:
// MSF (minutes, seconds, frames: one byte each from the low end) for lengths, and TMSF (track,
// then minutes, seconds, frames within that track) for positions. A second holds 75 frames.

#include <cstdint>
#include <functional>

namespace tmsf {

using TrackStart = std::function<std::int32_t(std::int32_t track)>;

std::int32_t packMsf(std::int32_t ms);
// The track holding ms is the last whose start is not after it (track 1 for earlier positions).
std::int32_t packTmsf(std::int32_t ms, const TrackStart& startOf, std::int32_t trackCount);
std::int32_t unpackTmsf(std::int32_t packed, const TrackStart& startOf, std::int32_t trackCount);

} // namespace tmsf
