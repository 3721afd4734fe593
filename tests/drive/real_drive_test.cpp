// SPDX-License-Identifier: GPL-3.0-or-later
// The program's CD device on a drive, as a user's machine has one: libcdio's Linux driver,
// paranoia and our drive code, unchanged, on the emulated drive at the kernel's interface.
#include "emulated_drive_fixture.h"

#include "platform/media/cd/cd_device.h"
#include "platform/media/cd/drive_choice.h"
#include "platform/media/media_device.h"

namespace drive_test {
namespace {

class RealDrive : public OnEmulatedDrive {
protected:
    // Waits until the device's mode is `mode` (the reader loads a disc within a second or two).
    bool modeBecomes(MediaDevice& device, DeviceMode mode) {
        return waitFor([&] { return device.mode() == mode; }, 30s);
    }
    // The disc's track count as the device's last look at the drive found it, or 0 while it
    // has no disc. (The mode is what takes the reader's news in.)
    static int tracksOf(MediaDevice& device) {
        try {
            device.mode();
            return device.trackCount();
        } catch (const std::exception&) {
            return 0;
        }
    }
};

TEST_F(RealDrive, IsFoundWithoutBeingNamedAndItsTableOfContentsAndCdTextAreRead) {
    drive->setAlias("/dev/sr0");
    const std::string found = findDefaultDrive();
    ASSERT_EQ(found, "/dev/sr0");
    EXPECT_EQ(checkCdDrive(found), "");
    auto device = openCdDevice(found);
    ASSERT_TRUE(modeBecomes(*device, DeviceMode::Stopped)) << "mode " << int(device->mode());
    ASSERT_EQ(device->trackCount(), 3);
    // audio.cue: tracks of 160, 113 and 90 sectors from 00:02:00.
    EXPECT_EQ(device->trackPosition(1), 2000);
    EXPECT_EQ(device->trackPosition(2), 4134);
    EXPECT_EQ(device->trackLength(3), 1200);
    const DiscText text = device->discText();
    EXPECT_EQ(text.disc.title, "Test Audio");
    EXPECT_EQ(text.disc.performer, "Tonalia");
    ASSERT_EQ(text.tracks.size(), 3u);
    EXPECT_EQ(text.tracks[0].title, "One");
    EXPECT_EQ(text.tracks[2].title, "Three");
    EXPECT_EQ(drive->opcodeCount(0x43), 2u) << "READ TOC for the CD-Text: its size, then it";
}

TEST_F(RealDrive, TheTrayWorksFromTheProgramAndFromTheDrivesButton) {
    auto device = openCdDevice(drive->node());
    ASSERT_TRUE(modeBecomes(*device, DeviceMode::Stopped));
    ASSERT_TRUE(device->canEject());
    device->openDoor(true);
    EXPECT_TRUE(waitFor([&] { return drive->trayOpen(); }, 30s)) << "the program's eject";
    EXPECT_TRUE(modeBecomes(*device, DeviceMode::Open));
    device->closeDoor();
    EXPECT_TRUE(waitFor([&] { return !drive->trayOpen(); }, 30s)) << "the program's close";
    EXPECT_TRUE(modeBecomes(*device, DeviceMode::Stopped));

    drive->pressButton();
    EXPECT_TRUE(modeBecomes(*device, DeviceMode::Open)) << "the button opened the tray";
    drive->pressButton();
    EXPECT_TRUE(modeBecomes(*device, DeviceMode::Stopped)) << "the button closed it on the disc";
    EXPECT_EQ(device->trackCount(), 3);
}

TEST_F(RealDrive, ADiscSwappedInIsSeen) {
    auto device = openCdDevice(drive->node());
    ASSERT_TRUE(modeBecomes(*device, DeviceMode::Stopped));
    ASSERT_EQ(device->trackCount(), 3);
    drive->swap((imagesDir() / "single.cue").string());
    EXPECT_TRUE(waitFor([&] { return tracksOf(*device) == 1; }, 30s));
    EXPECT_TRUE(modeBecomes(*device, DeviceMode::Stopped));
    EXPECT_EQ(device->discText().disc.title, "Test Single");
}

TEST_F(RealDrive, ADriveAnotherProgramHoldsIsRefusedAsInUseUntilItIsFree) {
    drive->holdByOther(true);
    try {
        openCdDevice(drive->node());
        ADD_FAILURE() << "a held drive opened";
    } catch (const DeviceOpenError& error) {
        EXPECT_EQ(std::string(error.what()), "The drive is in use by another program");
    }
    drive->holdByOther(false);
    auto device = openCdDevice(drive->node());
    EXPECT_TRUE(modeBecomes(*device, DeviceMode::Stopped));
    EXPECT_EQ(drive->openDescriptors(), 2) << "the claim, and libcdio's own descriptor";
}

} // namespace
} // namespace drive_test
