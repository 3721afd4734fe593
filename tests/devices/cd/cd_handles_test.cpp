// SPDX-License-Identifier: GPL-3.0-or-later
// Closing a CD device gives back every file handle it took, also after it has played: a player
// that switches modes many times must not run out of handles.
#include "cd_images.h"

#include "platform/media/cd/cd_device.h"
#include "support/open_handles.h"

#include <gtest/gtest.h>

using namespace cd_test;

namespace {

// Opens the device on the image, plays until the position moves, and closes it.
void playOnce(const std::string& image) {
    auto device = openCdDevice(image);
    const std::int32_t start = device->position();
    device->play();
    ASSERT_TRUE(waitUntil([&] { return device->position() != start; }, 10000));
    device->stop(true);
}

} // namespace

TEST(CdDeviceHandles, FiftyRoundsOfOpenPlayCloseKeepTheHandleCount) {
    ImageCopies disc({"audio.cue", "audio.bin"});
    // The first rounds load GStreamer's plugins and start its shared threads.
    playOnce(disc.path("audio.cue"));
    playOnce(disc.path("audio.cue"));
    const int before = test_support::openHandleCount();
    for (int round = 0; round < 50; ++round) {
        playOnce(disc.path("audio.cue"));
    }
    // A leak of one socket pair a round would show as 100.
    EXPECT_LE(test_support::openHandleCount() - before, 2);
}
