// SPDX-License-Identifier: GPL-3.0-or-later
// Video files: with no display they open and play their sound with the picture discarded; with
// a window (forced here on the offscreen platform) the picture shows in a window of its own, and
// closing that window stops the file.

#include "devices/file/file_test_support.h"

#include "platform/media/file/file_media_device.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

using namespace file_test;
using file_device::FileDevice;
using file_device::VideoOutput;

class VideoFileTest : public testing::TestWithParam<const char*> {};

TEST_P(VideoFileTest, PlaysItsSoundWithNoDisplay) {
    auto player = filePlayer();
    player->openFile(media(GetParam()));
    // An MPEG program stream's length is GStreamer's estimate until its end has been played
    // (how close it comes depends on the encoder's bitrate); the exact length is checked once
    // the file has ended.
    if (std::string_view(GetParam()) == "clip.mpg") {
        EXPECT_GT(player->length(), 1500);
    } else {
        EXPECT_NEAR(player->length(), 3000, 100);
    }
    EXPECT_TRUE(player->trackIsAudio(1));
    player->play(AtTheEnd::Stay);
    EXPECT_EQ(player->mode(), DeviceMode::Playing);
    const auto start = Clock::now();
    ASSERT_TRUE(waitUntil([&] { return player->position() >= 1000; }, milliseconds(5000)));
    EXPECT_GT(secondsSince(start), 0.8);
    EXPECT_LT(player->position(), player->length());
}

TEST_P(VideoFileTest, EndsStoppedWithThePositionAtTheLength) {
    auto player = filePlayer();
    player->openFile(media(GetParam()));
    player->seekTo(1500);
    player->play(AtTheEnd::Stay);
    ASSERT_TRUE(
        waitUntil([&] { return player->mode() == DeviceMode::Stopped; }, milliseconds(5000)));
    EXPECT_EQ(player->position(), player->length());
    EXPECT_NEAR(player->length(), 3000, 100);
}

TEST_P(VideoFileTest, HasAWindowOnlyWithADisplay) {
    // The tests run on the offscreen platform, so no window; under a display there is one.
    FileDevice device(media(GetParam()), {});
    EXPECT_TRUE(device.pipeline().hasVideo());
    EXPECT_TRUE(device.pipeline().hasAudio());
    EXPECT_EQ(device.videoWindow() != nullptr, file_device::displayAvailable());
}

TEST_P(VideoFileTest, ShowsThePictureInAWindowWhoseClosingStopsIt) {
    FileDevice device(media(GetParam()), {VideoOutput::Frames});
    ASSERT_NE(device.videoWindow(), nullptr);
    file_device::VideoWindow& window = *device.videoWindow();
    EXPECT_FALSE(window.isVisible());

    device.play();
    EXPECT_TRUE(window.isVisible());
    ASSERT_TRUE(waitUntil([&] { return !window.shownFrame().isNull(); }, milliseconds(3000)));
    EXPECT_EQ(window.shownFrame().size(), QSize(160, 120));
    ASSERT_TRUE(waitUntil([&] { return device.position() >= 300; }, milliseconds(3000)));

    window.close();
    EXPECT_EQ(device.mode(), DeviceMode::Stopped);
    EXPECT_FALSE(window.isVisible());
    const std::int32_t stopped = device.position();
    EXPECT_TRUE(holdsFor([&] { return device.position() == stopped; }, milliseconds(300)));

    device.play();
    EXPECT_TRUE(window.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Files, VideoFileTest, testing::Values("clip.avi", "clip.mpg"),
                         [](const testing::TestParamInfo<const char*>& param) {
                             return std::string(param.param).substr(5, 3);
                         });

TEST(VideoFile, AnAudioFileGetsNoWindow) {
    FileDevice device(media("tone.wav"), {VideoOutput::Frames});
    EXPECT_EQ(device.videoWindow(), nullptr);
}

} // namespace
