// SPDX-License-Identifier: GPL-3.0-or-later
// The media player component in front of a device: open checks, waits, errors and formats.
#include "platform/media/media_player.h"
#include "support/fake_devices.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class MediaPlayerTest : public testing::Test {
protected:
    std::shared_ptr<FakeDeviceFactory> devices = std::make_shared<FakeDeviceFactory>();
    MediaPlayer player{devices};
    FakeDisc& disc() { return *devices->cd; }
    void SetUp() override { disc().tracks = FakeDisc::audioDisc({60000, 30000, 90000}); }
};

TEST_F(MediaPlayerTest, OperationsThatCheckRaiseWithoutADevice) {
    const std::vector<std::function<void()>> checking = {
        [&] { player.length(); },
        [&] { player.tracks(); },
        [&] { player.trackLength(1); },
        [&] { player.seekTo(0); },
        [&] { player.play(AtTheEnd::Stay); },
        [&] { player.pauseToggle(AtTheEnd::Stay); },
        [&] { player.resume(AtTheEnd::Stay); },
        [&] { player.stop(); },
        [&] { player.eject(); },
    };
    for (const auto& operation : checking) {
        try {
            operation();
            ADD_FAILURE() << "no error";
        } catch (const DeviceOpenError& e) {
            EXPECT_STREQ(e.what(), "No MCI device open");
        }
    }
    // The others answer without a device.
    EXPECT_NO_THROW(player.mode());
    EXPECT_NO_THROW(player.position());
    EXPECT_NO_THROW(player.trackPosition(1));
    EXPECT_NO_THROW(player.setTimeFormat(0));
}

TEST_F(MediaPlayerTest, AFailedOpenLeavesNoDevice) {
    player.openCdAudio();
    ASSERT_TRUE(player.isOpen());
    devices->driveBusy = true;
    EXPECT_THROW(player.openCdAudio(), DeviceOpenError);
    EXPECT_FALSE(player.isOpen());
}

TEST_F(MediaPlayerTest, ACdOpensInTmsfAndReportsInIt) {
    player.openCdAudio();
    EXPECT_EQ(player.timeFormat(), TimeFormat::Tmsf);
    disc().positionMs = 92000 + 61040; // track 3, 1:01 and 3 frames
    EXPECT_EQ(player.position(), 3 | 1 << 8 | 1 << 16 | 3 << 24);
    EXPECT_EQ(player.trackPosition(3), 3);
    EXPECT_EQ(player.length(), 3 | 2 << 8); // 182 s = 3:02
    player.seekTo(3 | 0 << 8 | 10 << 16);
    EXPECT_EQ(disc().positionMs, 92000 + 10000);
    player.setTimeFormat(TimeFormat::Milliseconds);
    EXPECT_EQ(player.position(), 102000);
    EXPECT_EQ(player.length(), 182000);
}

TEST_F(MediaPlayerTest, TheDeEmphasisChoiceReachesEveryDeviceItOpens) {
    player.openCdAudio();
    EXPECT_EQ(disc().deEmphasis, true) << "on until set";
    player.setDeEmphasis(false);
    EXPECT_EQ(disc().deEmphasis, false);
    disc().deEmphasis.reset();
    player.openCdAudio();
    EXPECT_EQ(disc().deEmphasis, false) << "the next device is told at once";
}

TEST_F(MediaPlayerTest, TheWaitChoiceHoldsForOneCommand) {
    player.openCdAudio();
    player.setTimeFormat(TimeFormat::Milliseconds);
    player.setWait(false);
    player.seekTo(2000);
    player.seekTo(3000);
    EXPECT_EQ(disc().calls, (std::vector<std::string>{"seek 2000 nowait", "seek 3000"}));
}

TEST_F(MediaPlayerTest, PauseToggleFollowsTheMode) {
    player.openCdAudio();
    player.pauseToggle(AtTheEnd::Stay); // stopped: nothing
    EXPECT_TRUE(disc().calls.empty());
    player.play(AtTheEnd::Stay);
    player.pauseToggle(AtTheEnd::Stay);
    EXPECT_EQ(disc().mode, 5);
    player.pauseToggle(AtTheEnd::Stay);
    EXPECT_EQ(disc().mode, 2);
    EXPECT_EQ(disc().calls, (std::vector<std::string>{"play", "pause", "resume"}));
}

TEST_F(MediaPlayerTest, ResumeThatTheDeviceRefusesPlays) {
    player.openCdAudio();
    player.resume(AtTheEnd::Stay); // stopped: the device refuses, so the component plays
    EXPECT_EQ(disc().mode, 2);
    EXPECT_EQ(disc().calls.back(), "play");
}

TEST_F(MediaPlayerTest, PlayingAtTheEndRewindsOnlyWhenAsked) {
    struct Case {
        const char* what;
        AtTheEnd atTheEnd;
        std::int32_t positionMs; // -1: the end of the disc
        std::function<void(MediaPlayer&, AtTheEnd)> command;
        std::vector<std::string> calls;
    };
    const auto play = [](MediaPlayer& p, AtTheEnd atTheEnd) { p.play(atTheEnd); };
    // Stopped, the device refuses to resume, so the component plays.
    const auto resume = [](MediaPlayer& p, AtTheEnd atTheEnd) { p.resume(atTheEnd); };
    const std::vector<Case> cases = {
        {"play at the end, rewind", AtTheEnd::Rewind, -1, play, {"seek 0", "play"}},
        {"play at the end, stay", AtTheEnd::Stay, -1, play, {"play"}},
        {"play within, rewind", AtTheEnd::Rewind, 5000, play, {"play"}},
        {"resume at the end, rewind", AtTheEnd::Rewind, -1, resume, {"resume", "seek 0", "play"}},
        {"resume at the end, stay", AtTheEnd::Stay, -1, resume, {"resume", "play"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player.openCdAudio();
        player.setTimeFormat(TimeFormat::Milliseconds);
        disc().mode = 1;
        disc().positionMs = c.positionMs < 0 ? disc().length() : c.positionMs;
        disc().clearCalls();
        c.command(player, c.atTheEnd);
        EXPECT_EQ(disc().calls, c.calls);
    }
}

TEST_F(MediaPlayerTest, DeviceErrorsAreRecordedNotRaised) {
    player.openCdAudio();
    player.setTimeFormat(TimeFormat::Milliseconds);
    EXPECT_EQ(player.trackLength(9), 0);
    EXPECT_FALSE(player.lastError().empty());
    EXPECT_NO_THROW(player.seekTo(-5));
    EXPECT_FALSE(player.lastError().empty());
    EXPECT_EQ(player.trackLength(1), 60000);
    EXPECT_TRUE(player.lastError().empty());
}

TEST_F(MediaPlayerTest, EjectOnlyWhenTheDeviceCanAndCloseTheTray) {
    player.closeTray(); // no device: nothing to close
    disc().canEject = false;
    player.openCdAudio();
    player.eject();
    EXPECT_TRUE(disc().calls.empty());
    disc().canEject = true;
    player.openCdAudio();
    player.eject();
    EXPECT_EQ(disc().mode, 6);
    player.closeTray();
    EXPECT_EQ(disc().mode, 1);
}

} // namespace
