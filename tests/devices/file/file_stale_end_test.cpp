// SPDX-License-Identifier: GPL-3.0-or-later
// An end of stream posted before a seek but handled after it belongs to the run the seek ended:
// it must not move the fresh position to the end. The messages are fed to the pipeline's
// handler directly, so the order is the one under test, every time.
#include "devices/file/file_test_support.h"
#include "platform/media/file/file_media_device.h"

#include <gst/gst.h>
#include <gtest/gtest.h>

namespace {

using namespace file_test;
using file_device::FileDevice;
using file_device::VideoOutput;

struct Order {
    const char* name;
    bool postedAfterTheSeek;
};

void PrintTo(const Order& value, std::ostream* out) {
    *out << value.name;
}

class EndOfStreamOrder : public testing::TestWithParam<Order> {};

TEST_P(EndOfStreamOrder, OnlyAnEndAfterTheLatestSeekEndsTheFile) {
    FileDevice device(media("tone.wav"), {VideoOutput::Discard});
    device.play();
    ASSERT_TRUE(waitUntil([&] { return device.position() >= 200; }, milliseconds(5000)));

    GstMessage* end = gst_message_new_eos(nullptr);
    if (!GetParam().postedAfterTheSeek) {
        device.pipeline().stampMessage(end); // posted while the first run plays
    }
    device.seekTo(1000, true); // the user's seek, before the bus thread handles the end
    if (GetParam().postedAfterTheSeek) {
        device.pipeline().stampMessage(end);
    }
    device.pipeline().handleMessage(end);
    gst_message_unref(end);

    EXPECT_EQ(device.mode(), DeviceMode::Stopped);
    if (GetParam().postedAfterTheSeek) {
        EXPECT_EQ(device.position(), device.length());
        return;
    }
    EXPECT_EQ(device.position(), 1000);
    device.play(); // plays on from the seek, not from the end
    EXPECT_EQ(device.mode(), DeviceMode::Playing);
    EXPECT_TRUE(waitUntil([&] { return device.position() >= 1200; }, milliseconds(5000)));
}

INSTANTIATE_TEST_SUITE_P(Orders, EndOfStreamOrder,
                         testing::Values(Order{"PostedBeforeTheSeek", false},
                                         Order{"PostedAfterTheSeek", true}),
                         [](const testing::TestParamInfo<Order>& param) {
                             return std::string(param.param.name);
                         });

} // namespace
