// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How far into a feed the listener has heard, from the sound output's clock, kept honest.
//
// The output's clock is the best witness while it runs true. It can fail: on a busy machine a
// sound server's stream, paused and resumed, has been seen to report its position as zero and
// to stay there while the sound played on, so the time shown stood still and the end of the
// feed never came (the output waits on that same clock for it). A clock that runs backwards
// within a run of playing is taken as failed for the rest of the feed; the position then
// follows the time since the run began, and the feed counts as heard to its end once that time
// has passed with a margin for what the output holds.

#include <chrono>
#include <cstdint>
#include <optional>

namespace cd {

class HeardPosition {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr std::int64_t kSamplesPerSecond = 44100;
    // How far the output's clock may fall back before it counts as failed (its reports jitter
    // by a few milliseconds at most).
    static constexpr std::int64_t kBackwardsTolerance = kSamplesPerSecond / 10;
    // What the output may still hold beyond the time since the run began: its buffer (half a
    // second) and as much again.
    static constexpr std::int64_t kEndMargin = kSamplesPerSecond;

    // A new feed starts sounding from its start.
    void startFeed(Clock::time_point now);
    // The feed sounds again from `samples` (after a pause).
    void resume(std::int64_t samples, Clock::time_point now);
    // Takes the output's report (none when it cannot tell yet) and answers the samples heard.
    std::int64_t update(std::optional<std::int64_t> reported, Clock::time_point now);
    // True when the output's clock failed and the time a feed of `length` samples takes, and
    // the margin, have passed.
    bool pastEnd(std::int64_t length, Clock::time_point now) const;

private:
    std::int64_t byTime(Clock::time_point now) const;

    bool clockFailed_ = false;
    std::int64_t heard_ = 0;   // samples: the furthest heard so far
    std::int64_t runFrom_ = 0; // samples: where the current run of playing began
    Clock::time_point runStart_;
};

} // namespace cd
