// SPDX-License-Identifier: GPL-3.0-or-later
// Closing a file device gives back every file handle it took, also after it has played.
#include "devices/file/file_test_support.h"
#include "support/open_handles.h"

#include <gtest/gtest.h>

namespace {

using namespace file_test;

void playOnce(const std::string& path) {
    auto device = openFileDevice(path);
    device->play();
    ASSERT_TRUE(waitUntil([&] { return device->position() > 0; }, milliseconds(10000)));
    device->stop(true);
}

TEST(FileDeviceHandles, FiftyRoundsOfOpenPlayCloseKeepTheHandleCount) {
    playOnce(media("tone.wav"));
    playOnce(media("tone.wav"));
    const int before = test_support::openHandleCount();
    for (int round = 0; round < 50; ++round) {
        playOnce(media("tone.wav"));
    }
    EXPECT_LE(test_support::openHandleCount() - before, 2);
}

} // namespace
