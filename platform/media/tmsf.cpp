// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/tmsf.h"

#include <algorithm>

namespace tmsf {
namespace {
constexpr std::int64_t kFramesPerSecond = 75;

std::int32_t packTime(std::int64_t ms) {
    ms = std::max<std::int64_t>(ms, 0);
    const std::int64_t frames = ms * kFramesPerSecond / 1000;
    const std::int64_t minutes = std::min<std::int64_t>(frames / (60 * kFramesPerSecond), 255);
    const std::int64_t seconds = frames / kFramesPerSecond % 60;
    const std::int64_t frame = frames % kFramesPerSecond;
    return static_cast<std::int32_t>(minutes | seconds << 8 | frame << 16);
}

std::int64_t unpackTime(std::uint32_t msf) {
    const std::int64_t minutes = msf & 0xFF;
    const std::int64_t seconds = (msf >> 8) & 0xFF;
    const std::int64_t frames = (msf >> 16) & 0xFF;
    return ((minutes * 60 + seconds) * kFramesPerSecond + frames) * 1000 / kFramesPerSecond;
}
} // namespace

std::int32_t packMsf(std::int32_t ms) {
    return packTime(ms);
}

std::int32_t packTmsf(std::int32_t ms, const TrackStart& startOf, std::int32_t trackCount) {
    std::int32_t track = 1;
    for (std::int32_t t = 2; t <= trackCount && t <= 99; ++t) {
        if (startOf(t) > ms) {
            break;
        }
        track = t;
    }
    const std::int32_t within = trackCount > 0 ? ms - startOf(track) : ms;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(track) |
                                     static_cast<std::uint32_t>(packTime(within)) << 8);
}

std::int32_t unpackTmsf(std::int32_t packed, const TrackStart& startOf, std::int32_t trackCount) {
    const auto bits = static_cast<std::uint32_t>(packed);
    const std::int32_t track = std::clamp<std::int32_t>(bits & 0xFF, 1, std::max(trackCount, 1));
    const std::int64_t start = trackCount > 0 ? startOf(track) : 0;
    return static_cast<std::int32_t>(start + unpackTime(bits >> 8));
}

} // namespace tmsf
