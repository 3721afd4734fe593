// SPDX-License-Identifier: GPL-3.0-or-later
// The position heard within a feed: the sound output's clock while it runs true; the time since
// the run of playing began once that clock fell back, and the end of the feed then taken when
// that time (and the output's margin) has passed.
#include "platform/media/cd/heard_position.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using cd::HeardPosition;
using namespace std::chrono_literals;

constexpr std::int64_t kRate = HeardPosition::kSamplesPerSecond;

// One step: at `atMs` after the feed started, the output reports `reported` (none: it cannot
// tell), or the feed resumes from what was heard when `resume` is set.
struct Step {
    int atMs;
    std::optional<std::int64_t> reported;
    std::int64_t expected;
    bool resume = false;
};

struct Case {
    std::string name;
    std::vector<Step> steps;
};

class HeardPositionCases : public testing::TestWithParam<Case> {};

TEST_P(HeardPositionCases, AnswersWhatWasHeard) {
    const auto start = HeardPosition::Clock::time_point() + 1h;
    HeardPosition heard;
    heard.startFeed(start);
    std::int64_t last = 0;
    for (const Step& step : GetParam().steps) {
        const auto now = start + std::chrono::milliseconds(step.atMs);
        if (step.resume) {
            heard.resume(last, now);
            continue;
        }
        last = heard.update(step.reported, now);
        EXPECT_EQ(last, step.expected) << "at " << step.atMs << " ms";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Reports, HeardPositionCases,
    testing::Values(
        Case{"ATrueClockIsFollowed", {{0, std::nullopt, 0}, {100, 4000, 4000}, {200, 8820, 8820}}},
        Case{"AJitterBackIsNoFailure", {{100, 8820, 8820}, {200, 8000, 8820}, {300, 13230, 13230}}},
        Case{"NoAnswerKeepsTheLastOne", {{100, 4410, 4410}, {200, std::nullopt, 4410}}},
        // Paused at 0.3 s and resumed a second later: the clock that then says zero has failed,
        // and the time since the resume counts from where the pause was.
        Case{"AClockThatFallsToZeroAfterAResumeGivesWayToTheTime",
             {{300, 13230, 13230},
              {1300, std::nullopt, 0, true},
              {1400, 0, 13230 + 4410},
              {2300, 0, 13230 + kRate},
              {2400, 99999999, 13230 + kRate + 4410}}}),
    [](const testing::TestParamInfo<Case>& param) { return param.param.name; });

TEST(HeardPosition, TheEndComesByTimeOnlyOnceTheClockFailed) {
    const auto start = HeardPosition::Clock::time_point() + 1h;
    const std::int64_t length = 2 * kRate;
    HeardPosition heard;
    heard.startFeed(start);
    heard.update(kRate, start + 1s);
    EXPECT_FALSE(heard.pastEnd(length, start + 10s)) << "a true clock brings the end itself";

    heard.update(0, start + 1100ms);
    EXPECT_FALSE(heard.pastEnd(length, start + 2s));
    EXPECT_FALSE(heard.pastEnd(length, start + 2900ms)) << "the output still holds sound";
    EXPECT_TRUE(heard.pastEnd(length, start + 3s));

    heard.startFeed(start + 4s);
    EXPECT_FALSE(heard.pastEnd(length, start + 10s)) << "a new feed trusts the clock again";
}

} // namespace
