// SPDX-License-Identifier: GPL-3.0-or-later
// The arithmetic every display of the player relies on.
#include "core/player_state.h"
#include "platform/media/media_player.h"
#include "support/fake_devices.h"

#include <gtest/gtest.h>

namespace {

struct SplitCase {
    std::int32_t ms;
    int minutes;
    int seconds;
};

TEST(splitMinutesSeconds, TruncatesAndKeepsLowEightBits) {
    const SplitCase cases[] = {
        {0, 0, 0},        {59999, 0, 59},      {60000, 1, 0},    {-500, 0, 0},    {-1500, 0, 255},
        {-60000, 255, 0}, {256 * 60000, 0, 0}, {754000, 12, 34}, {-1000, 0, 255}, {-999, 0, 0},
    };
    for (const auto& c : cases) {
        std::uint8_t m = 99;
        std::uint8_t s = 99;
        splitMinutesSeconds(c.ms, m, s);
        EXPECT_EQ(m, c.minutes) << c.ms;
        EXPECT_EQ(s, c.seconds) << c.ms;
    }
}

TEST(timeText, PadsSecondsOnly) {
    EXPECT_EQ(timeText(4, 5), "4:05");
    EXPECT_EQ(timeText(10, 10), "10:10");
    EXPECT_EQ(timeText(0, 0), "0:00");
    EXPECT_EQ(timeText(3, 7), "3:07");
    EXPECT_EQ(timeText(12, 45), "12:45");
    EXPECT_EQ(timeText(255, 255), "255:255");
}

TEST(percentOf, RoundsHalfToEvenAndSurvivesZero) {
    EXPECT_EQ(percentOf(125, 1000), 12); // 12.5
    EXPECT_EQ(percentOf(135, 1000), 14); // 13.5
    EXPECT_EQ(percentOf(0, 1000), 0);
    EXPECT_EQ(percentOf(1000, 1000), 100);
    EXPECT_EQ(percentOf(-500, 1000), -50);
    // Nothing to divide by: 0, whatever the part (unguarded, these would be the ends of the
    // integer range, or no number at all).
    EXPECT_EQ(percentOf(5, 0), 0);
    EXPECT_EQ(percentOf(-1000, 0), 0);
    EXPECT_EQ(percentOf(0, 0), 0);
    // The product wraps in 32 bits, as the bar's arithmetic always did: 30000000 x 100 is
    // 3000000000, which reads -1294967296; divided by 60000000 that is -21.58, so -22.
    EXPECT_EQ(percentOf(30000000, 60000000), -22);
    EXPECT_EQ(percentOf(21474837, 21474837), -100); // 2147483700 wraps to -2147483596
}

class FindCurrentTrackTest : public testing::Test {
protected:
    std::shared_ptr<FakeDeviceFactory> devices = std::make_shared<FakeDeviceFactory>();
    MediaPlayer player{devices};
    void SetUp() override {
        devices->cd->tracks = FakeDisc::audioDisc({60000, 30000, 90000});
        player.openCdAudio();
        player.setTimeFormat(TimeFormat::Milliseconds);
    }
};

TEST_F(FindCurrentTrackTest, FindsTheTrackHoldingThePosition) {
    const std::pair<std::int32_t, int> cases[] = {
        {0, 0}, {1999, 0}, {2000, 1}, {61999, 1}, {62000, 2}, {92000, 3}, {181999, 3}, {182000, 3},
    };
    for (const auto& [position, track] : cases) {
        devices->cd->positionMs = position;
        EXPECT_EQ(findCurrentTrack(player), track) << position;
    }
}

TEST_F(FindCurrentTrackTest, NoTracksGivesZeroWithoutAskingForStarts) {
    devices->cd->tracks.clear();
    devices->cd->failing.insert("trackPosition");
    EXPECT_EQ(findCurrentTrack(player), 0);
}

} // namespace
