// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The conversion between a mixer control's own volume range and the program's channel levels
// (0 to 65535), both ways, rounded to the nearest step.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace mixer_levels {

// A control's value as a level; a control without a range reads as silent.
inline std::uint16_t toLevel(long value, long min, long max) {
    if (max <= min) {
        return 0;
    }
    const long inRange = std::clamp(value, min, max);
    return static_cast<std::uint16_t>(
        std::lround(static_cast<double>(inRange - min) * 65535.0 / static_cast<double>(max - min)));
}

// A level as the control's value.
inline long fromLevel(unsigned level, long min, long max) {
    return min + std::lround(static_cast<double>(std::min(level, 65535u)) *
                             static_cast<double>(max - min) / 65535.0);
}

} // namespace mixer_levels
