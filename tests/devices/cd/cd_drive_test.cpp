// SPDX-License-Identifier: GPL-3.0-or-later
// The CD device on a drive, without a drive: the program's drive source reading disc images
// through libcdio and paranoia behind a test's tray (drive_on_image.h), with clocks shortened
// so that every disc change shows within milliseconds. The disc changed or taken out by hand,
// the tray, loading with no disc, and a scratch that ends playing. (Short scratches, played
// over as silence, are read in drive_reading_test.cpp: paranoia takes its time over them.)
#include "drive_on_image.h"

#include "platform/media/cd/cd_device.h"

#include <gtest/gtest.h>

using namespace cd;
using namespace cd_test;

namespace {

// Polls the mode until it is `mode`; true when it came within the deadline.
bool modeBecomes(MediaDevice& device, std::uint8_t mode) {
    return waitUntil([&] { return device.mode() == mode; }, 3000);
}

// The drive's images: audio (3 tracks), single (1 track), mixed (2 audio tracks and data).
class CdDrive : public ::testing::Test {
protected:
    CdDrive()
        : copies_(
              {"audio.cue", "audio.bin", "single.cue", "single.bin", "mixed.cue", "mixed.bin"}) {}

    std::shared_ptr<DriveState> driveWith(const std::string& image) {
        auto state = std::make_shared<DriveState>();
        state->image = disc(image);
        return state;
    }
    std::string disc(const std::string& image) const { return copies_.path(image); }

    ImageCopies copies_;
};

} // namespace

TEST_F(CdDrive, LoadsTheDiscInTheDriveAndPlaysIt) {
    auto state = driveWith("audio.cue");
    auto device = openCdDeviceOn(driveOnImage(state), quickDrive());
    ASSERT_TRUE(modeBecomes(*device, DeviceMode::Stopped));
    EXPECT_EQ(device->trackCount(), 3);
    EXPECT_NEAR(device->trackLength(2), 113 * 1000 / 75, 1);
    EXPECT_EQ(device->position(), 2000);
    device->play();
    EXPECT_TRUE(waitUntil([&] { return device->position() >= 2300; }, 3000));
    EXPECT_EQ(device->mode(), DeviceMode::Playing);
    EXPECT_EQ(device->takeFault(), "");
}

TEST_F(CdDrive, ShowsTheTrayOpenWhenTheDiscIsChangedByHand) {
    auto state = driveWith("audio.cue");
    auto device = openCdDeviceOn(driveOnImage(state), quickDrive());
    ASSERT_TRUE(modeBecomes(*device, DeviceMode::Stopped));
    ASSERT_EQ(device->trackCount(), 3);
    device->play();

    state->putIn(disc("single.cue")); // swapped between two looks
    ASSERT_TRUE(modeBecomes(*device, DeviceMode::Open));
    ASSERT_TRUE(modeBecomes(*device, DeviceMode::Stopped));
    EXPECT_EQ(device->trackCount(), 1);
    EXPECT_EQ(device->position(), 2000);
}

TEST_F(CdDrive, NoticesADiscTakenOutAndPutBack) {
    auto state = driveWith("audio.cue");
    auto device = openCdDeviceOn(driveOnImage(state), quickDrive());
    ASSERT_TRUE(modeBecomes(*device, DeviceMode::Stopped));
    device->play();
    state->takeOut();
    ASSERT_TRUE(modeBecomes(*device, DeviceMode::Open));
    EXPECT_EQ(device->position(), 0);
    EXPECT_THROW(device->trackCount(), MediaDeviceFailure);

    state->putIn(disc("mixed.cue"));
    ASSERT_TRUE(modeBecomes(*device, DeviceMode::Stopped));
    EXPECT_EQ(device->trackCount(), 3);
    EXPECT_FALSE(device->isAudioTrack(3));
}

TEST_F(CdDrive, EjectsAndClosesTheTray) {
    auto state = driveWith("audio.cue");
    auto device = openCdDeviceOn(driveOnImage(state), quickDrive());
    ASSERT_TRUE(modeBecomes(*device, DeviceMode::Stopped));
    device->play();
    device->openDoor(true);
    EXPECT_EQ(device->mode(), DeviceMode::Open);
    EXPECT_EQ(state->with([](DriveState& s) { return s.ejects; }), 1);
    device->closeDoor();
    ASSERT_TRUE(modeBecomes(*device, DeviceMode::Stopped));
    EXPECT_EQ(device->trackCount(), 3);
    EXPECT_EQ(state->with([](DriveState& s) { return s.closes; }), 1);
    // The change the closing tray reports is the disc just loaded, not another one: the tray
    // does not show open again over the next looks at the drive.
    EXPECT_TRUE(holdsFor([&] { return device->mode() == DeviceMode::Stopped; }, 100));
    device->play();
    EXPECT_TRUE(waitUntil([&] { return device->position() >= 2300; }, 3000));
}

TEST_F(CdDrive, OpensAnEmptyDriveAndLoadsTheDiscPutIn) {
    auto state = driveWith("audio.cue");
    state->status = MediumStatus::Absent;
    auto device = openCdDeviceOn(driveOnImage(state), quickDrive());
    EXPECT_EQ(device->mode(), DeviceMode::Open);
    EXPECT_EQ(device->position(), 0);
    state->putIn(disc("single.cue"));
    ASSERT_TRUE(modeBecomes(*device, DeviceMode::Stopped));
    EXPECT_EQ(device->trackCount(), 1);
}

// A scratch longer than the policy's limit ends playing where the good sound ends, and the
// player is told why; the disc plays again from before the scratch.
TEST_F(CdDrive, StopsWithAnErrorAtALongScratch) {
    auto state = driveWith("audio.cue");
    for (std::int32_t s = 30; s < 363; ++s) {
        state->unreadable.insert(s);
    }
    auto device = openCdDeviceOn(driveOnImage(state), quickDrive({2, 15}));
    ASSERT_TRUE(modeBecomes(*device, DeviceMode::Stopped));
    device->play();
    ASSERT_TRUE(waitUntil([&] { return device->mode() == DeviceMode::Stopped; }, 3000));
    EXPECT_EQ(device->takeFault(), "cannot read the disc");
    EXPECT_EQ(device->takeFault(), ""); // told once
    // Stopped after at most the sound before the scratch and the silence the policy allows.
    EXPECT_GT(device->position(), 2000);
    EXPECT_LE(device->position(), 2000 + (30 + 15) * 1000 / 75);
    device->seekTo(2000, true);
    device->play();
    EXPECT_EQ(device->mode(), DeviceMode::Playing);
}
