// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/cd/heard_position.h"

#include <algorithm>

namespace cd {

void HeardPosition::startFeed(Clock::time_point now) {
    clockFailed_ = false;
    heard_ = 0;
    runFrom_ = 0;
    runStart_ = now;
}

void HeardPosition::resume(std::int64_t samples, Clock::time_point now) {
    heard_ = samples;
    runFrom_ = samples;
    runStart_ = now;
}

std::int64_t HeardPosition::byTime(Clock::time_point now) const {
    const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(now - runStart_);
    return runFrom_ + std::max<std::int64_t>(elapsed.count(), 0) * kSamplesPerSecond / 1000000;
}

std::int64_t HeardPosition::update(std::optional<std::int64_t> reported, Clock::time_point now) {
    if (!clockFailed_ && reported && *reported + kBackwardsTolerance < heard_) {
        clockFailed_ = true;
    }
    if (clockFailed_) {
        heard_ = std::max(heard_, byTime(now));
    } else if (reported) {
        heard_ = std::max(heard_, *reported);
    }
    return heard_;
}

bool HeardPosition::pastEnd(std::int64_t length, Clock::time_point now) const {
    return clockFailed_ && byTime(now) >= length + kEndMargin;
}

} // namespace cd
