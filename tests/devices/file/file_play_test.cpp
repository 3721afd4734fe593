// SPDX-License-Identifier: GPL-3.0-or-later
// Playing files in real time through the null sink (TONALIA_AUDIO_SINK=null): play, pause and
// resume, seek, stop, the end of the file and the rewind there, through the component.

#include "devices/file/file_test_support.h"

#include "platform/media/file/file_media_device.h"
#include "platform/sound/output_volume.h"
#include "support/thread_sanitizer.h"

#include <gtest/gtest.h>

namespace {

using namespace file_test;

std::unique_ptr<MediaPlayer> opened(const char* name) {
    auto player = filePlayer();
    player->openFile(media(name));
    return player;
}

// Plays from position 0 and checks that 1.5 s of the file take about 1.5 s of wall time: never
// faster, and slower only within what a busy machine explains (far slower under
// ThreadSanitizer, which runs the decoders many times slower).
void expectRealTime(MediaPlayer& player) {
    const double slowest = kUnderThreadSanitizer ? 20.0 : 6.0;
    const auto start = Clock::now();
    player.play(AtTheEnd::Stay);
    EXPECT_EQ(player.mode(), DeviceMode::Playing);
    ASSERT_TRUE(waitUntil([&] { return player.position() >= 1500; }, milliseconds(6000)));
    const double elapsed = secondsSince(start);
    EXPECT_GT(elapsed, 1.4);
    EXPECT_LT(elapsed, slowest);
    EXPECT_EQ(player.mode(), DeviceMode::Playing);
}

TEST(FilePlay, WavePlaysInRealTime) {
    auto player = opened("tone.wav");
    expectRealTime(*player);
}

// Right after playing from `from` began at `start`: the position has gone on from there, and
// no further than the clock allows (however long a busy machine took to ask).
void expectPlayedOnFrom(MediaPlayer& player, std::int32_t from, Clock::time_point start) {
    const std::int32_t position = player.position();
    const double elapsed = secondsSince(start);
    EXPECT_GE(position, from);
    EXPECT_LE(position, from + static_cast<std::int32_t>(elapsed * 1000) + 100);
}

TEST(FilePlay, MidiPlaysInRealTime) {
    auto player = opened("tune.mid");
    expectRealTime(*player);
}

TEST(FilePlay, PauseHoldsThePositionAndResumeGoesOn) {
    auto player = opened("tone.wav");
    player->play(AtTheEnd::Stay);
    ASSERT_TRUE(waitUntil([&] { return player->position() >= 500; }, milliseconds(4000)));

    player->pauseToggle(AtTheEnd::Stay);
    EXPECT_EQ(player->mode(), DeviceMode::Paused);
    const std::int32_t paused = player->position();
    EXPECT_TRUE(holdsFor([&] { return player->position() == paused; }, milliseconds(400)));

    player->pauseToggle(AtTheEnd::Stay);
    EXPECT_EQ(player->mode(), DeviceMode::Playing);
    ASSERT_TRUE(waitUntil([&] { return player->position() >= paused + 300; }, milliseconds(3000)));

    // In file mode the Pause button resumes; resume of a paused device goes on from there.
    player->pauseToggle(AtTheEnd::Stay);
    const std::int32_t again = player->position();
    const auto resumed = Clock::now();
    player->resume(AtTheEnd::Stay);
    EXPECT_EQ(player->mode(), DeviceMode::Playing);
    expectPlayedOnFrom(*player, again, resumed);
}

TEST(FilePlay, ResumeOfAStoppedFilePlaysIt) {
    auto player = opened("tone.wav");
    player->resume(AtTheEnd::Stay);
    EXPECT_EQ(player->mode(), DeviceMode::Playing);
    EXPECT_TRUE(waitUntil([&] { return player->position() >= 200; }, milliseconds(3000)));
}

TEST(FilePlay, SeekLeavesItStoppedThereAndPlayGoesOnFromThere) {
    auto player = opened("tone.wav");
    player->play(AtTheEnd::Stay);
    ASSERT_TRUE(waitUntil([&] { return player->position() >= 200; }, milliseconds(3000)));

    player->seekTo(2500);
    EXPECT_EQ(player->mode(), DeviceMode::Stopped);
    EXPECT_EQ(player->position(), 2500);
    EXPECT_TRUE(holdsFor([&] { return player->position() == 2500; }, milliseconds(300)));

    const auto start = Clock::now();
    player->play(AtTheEnd::Stay);
    ASSERT_TRUE(waitUntil([&] { return player->position() >= 3000; }, milliseconds(3000)));
    EXPECT_GT(secondsSince(start), 0.4);
    expectPlayedOnFrom(*player, 2500, start);
}

TEST(FilePlay, SeekWithoutWaitingCompletesOnItsOwn) {
    file_device::FileDevice device(media("tone.wav"), {});
    device.seekTo(1234, false);
    EXPECT_TRUE(device.mode() == DeviceMode::Seeking || device.mode() == DeviceMode::Stopped);
    EXPECT_EQ(device.position(), 1234);
    EXPECT_TRUE(
        waitUntil([&] { return device.mode() == DeviceMode::Stopped; }, milliseconds(3000)));
    EXPECT_EQ(device.position(), 1234);
}

TEST(FilePlay, StopKeepsThePosition) {
    auto player = opened("tone.wav");
    player->play(AtTheEnd::Stay);
    ASSERT_TRUE(waitUntil([&] { return player->position() >= 400; }, milliseconds(3000)));
    player->stop();
    EXPECT_EQ(player->mode(), DeviceMode::Stopped);
    const std::int32_t stopped = player->position();
    EXPECT_GE(stopped, 400);
    EXPECT_TRUE(holdsFor([&] { return player->position() == stopped; }, milliseconds(400)));

    player->play(AtTheEnd::Stay);
    EXPECT_TRUE(waitUntil([&] { return player->position() >= stopped + 200; }, milliseconds(3000)));
}

TEST(FilePlay, TheEndStopsAtTheLengthAndARewindStartsAgain) {
    auto player = opened("tone.wav");
    const std::int32_t length = player->length();
    player->seekTo(length - 400);
    player->play(AtTheEnd::Stay);
    ASSERT_TRUE(
        waitUntil([&] { return player->mode() == DeviceMode::Stopped; }, milliseconds(4000)));
    EXPECT_EQ(player->position(), length);
    EXPECT_EQ(player->length(), 4000);
    EXPECT_EQ(player->trackLength(1), length);

    // Playing at the end plays nothing, unless asked to start again.
    player->play(AtTheEnd::Stay);
    EXPECT_EQ(player->mode(), DeviceMode::Stopped);
    EXPECT_EQ(player->position(), length);

    const auto start = Clock::now();
    player->play(AtTheEnd::Rewind);
    EXPECT_EQ(player->mode(), DeviceMode::Playing);
    expectPlayedOnFrom(*player, 0, start);
    ASSERT_TRUE(waitUntil([&] { return player->position() >= 500; }, milliseconds(3000)));
    EXPECT_GT(secondsSince(start), 0.4);
}

TEST(FilePlay, SeekToTheEndIsTheEnd) {
    auto player = opened("tone.wav");
    player->seekTo(player->length() + 1000);
    EXPECT_EQ(player->position(), player->length());
    const auto start = Clock::now();
    player->play(AtTheEnd::Rewind);
    EXPECT_EQ(player->mode(), DeviceMode::Playing);
    expectPlayedOnFrom(*player, 0, start);
}

TEST(FilePlay, ReopeningReplacesThePlayingFile) {
    auto player = opened("tone.wav");
    player->play(AtTheEnd::Stay);
    ASSERT_TRUE(waitUntil([&] { return player->position() >= 200; }, milliseconds(3000)));
    player->openFile(media("tune.rmi"));
    EXPECT_EQ(player->mode(), DeviceMode::Stopped);
    EXPECT_EQ(player->position(), 0);
    player->play(AtTheEnd::Stay);
    EXPECT_TRUE(waitUntil([&] { return player->position() >= 300; }, milliseconds(3000)));
}

TEST(FilePlay, TheSoundFollowsTheOutputVolume) {
    const std::uint32_t before = output_volume::get();
    output_volume::set(0x40004000u);
    file_device::FileDevice device(media("tone.wav"), {});
    // The volume element keeps its gain in single precision.
    EXPECT_NEAR(device.pipeline().audio().gain(), output_volume::gainOf(0x40004000u), 1e-6);
    output_volume::set(0x0000FFFFu);
    EXPECT_NEAR(device.pipeline().audio().gain(), output_volume::gainOf(0x0000FFFFu), 1e-6);
    output_volume::set(before);
}

} // namespace
