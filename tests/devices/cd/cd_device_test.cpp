// SPDX-License-Identifier: GPL-3.0-or-later
// The CD audio device on generated disc images: its table of contents, real-time playing
// through the null sink, the tray, the lock and refused images.
#include "build_paths.h"
#include "cd_images.h"

#include "platform/media/cd/cd_device.h"
#include "platform/media/media_player.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>

using namespace cd_test;

namespace {

const std::vector<std::string> kAudioDisc{"audio.cue", "audio.bin", "audio.toc"};

} // namespace

TEST(CdDevice, ReadsTheTableOfContentsExactly) {
    for (const char* image : {"audio.cue", "audio.toc"}) {
        SCOPED_TRACE(image);
        ImageCopies disc(kAudioDisc);
        auto device = openCdDevice(disc.path(image));
        EXPECT_EQ(device->mode(), DeviceMode::Stopped);
        EXPECT_EQ(device->trackCount(), 3);
        for (int n = 1; n <= 3; ++n) {
            EXPECT_EQ(device->trackPosition(n), kStarts[n - 1]);
            EXPECT_EQ(device->trackLength(n), kLengths[n - 1]);
            EXPECT_TRUE(device->isAudioTrack(n));
        }
        EXPECT_EQ(device->length(), kDiscLength);
        EXPECT_EQ(device->position(), kStarts[0]); // loaded: at the start of track 1
        // Tracks the disc does not have.
        EXPECT_THROW(device->trackPosition(0), MediaDeviceFailure);
        EXPECT_THROW(device->trackLength(4), MediaDeviceFailure);
        EXPECT_FALSE(device->isAudioTrack(0));
        EXPECT_FALSE(device->isAudioTrack(4));
    }
}

TEST(CdDevice, GivesBothTimeFormatsThroughTheComponent) {
    ImageCopies disc(kAudioDisc);
    MediaPlayer player(std::make_shared<SingleDrive>(disc.path("audio.cue")));
    player.openCdAudio();
    ASSERT_EQ(player.timeFormat(), TimeFormat::Tmsf); // opening a CD selects it
    const auto msf = [](int m, int s, int f) { return m | s << 8 | f << 16; };
    EXPECT_EQ(player.position(), 1);                 // track 1, 0:00:00
    EXPECT_EQ(player.length(), msf(0, 6, 63));       // 513 frames
    EXPECT_EQ(player.trackLength(1), msf(0, 2, 10)); // 160 frames
    EXPECT_EQ(player.trackLength(2), msf(0, 1, 38)); // 113 frames
    EXPECT_EQ(player.trackLength(3), msf(0, 1, 15)); // 90 frames
    EXPECT_EQ(player.trackPosition(2), 2);
    player.seekTo(3 | msf(0, 0, 30) << 8); // track 3 + 30 frames
    player.setTimeFormat(TimeFormat::Milliseconds);
    EXPECT_EQ(player.position(), 5640 + 400);
    EXPECT_EQ(player.tracks(), 3);
    EXPECT_EQ(player.trackLength(2), 1507);
    EXPECT_EQ(player.length(), kDiscLength);
    EXPECT_EQ(player.trackPosition(7), 0); // no such track: a fixed value
    EXPECT_FALSE(player.lastError().empty());
}

TEST(CdDevice, PlaysInRealTimeAndPausesAndResumes) {
    ImageCopies disc(kAudioDisc);
    auto device = openCdDevice(disc.path("audio.cue"));
    device->play();
    EXPECT_EQ(device->mode(), DeviceMode::Playing);
    expectRealTimePace(*device, 1000);

    device->pause(true);
    EXPECT_EQ(device->mode(), DeviceMode::Paused);
    const std::int32_t paused = device->position();
    sleepMs(300);
    EXPECT_EQ(device->position(), paused);
    EXPECT_THROW(device->pause(true), MediaDeviceFailure);

    device->resume();
    EXPECT_EQ(device->mode(), DeviceMode::Playing);
    expectRealTimePace(*device, 300);
    EXPECT_GT(device->position(), paused);
    device->stop(true);
    EXPECT_EQ(device->mode(), DeviceMode::Stopped);
    const std::int32_t stopped = device->position();
    sleepMs(200);
    EXPECT_EQ(device->position(), stopped);
    EXPECT_THROW(device->resume(), MediaDeviceFailure); // the component then plays instead
}

TEST(CdDevice, SeeksWhileStoppedAndWhilePlaying) {
    ImageCopies disc(kAudioDisc);
    auto device = openCdDevice(disc.path("audio.cue"));
    device->seekTo(kStarts[2], true);
    EXPECT_EQ(device->mode(), DeviceMode::Stopped);
    EXPECT_EQ(device->position(), kStarts[2]);

    device->seekTo(kStarts[0], true);
    device->play();
    ASSERT_TRUE(waitUntil([&] { return device->position() > kStarts[0] + 100; }, 5000));
    device->seekTo(5000, true); // a seek leaves the device stopped there
    EXPECT_EQ(device->mode(), DeviceMode::Stopped);
    EXPECT_EQ(device->position(), 5000);
    device->play();
    EXPECT_EQ(device->mode(), DeviceMode::Playing);
    EXPECT_GE(device->position(), 5000); // from the seek, not from before it
    ASSERT_TRUE(waitUntil([&] { return device->position() > 5100; }, 5000));

    EXPECT_THROW(device->seekTo(-1, true), MediaDeviceFailure);
    EXPECT_THROW(device->seekTo(kDiscLength + 1, true), MediaDeviceFailure);
}

TEST(CdDevice, PlaysOnAcrossATrackBoundaryWithoutAGap) {
    ImageCopies disc(kAudioDisc);
    auto device = openCdDevice(disc.path("audio.cue"));
    device->seekTo(kStarts[1] - 300, true);
    device->play();
    expectRealTimePace(*device, 700); // no gap: the position keeps pace across the boundary
    EXPECT_GT(device->position(), kStarts[1]);
    EXPECT_EQ(device->mode(), DeviceMode::Playing);
}

TEST(CdDevice, StopsAtTheEndOfTheDisc) {
    ImageCopies disc(kAudioDisc);
    auto device = openCdDevice(disc.path("audio.cue"));
    device->seekTo(kDiscLength - 400, true);
    device->play();
    ASSERT_TRUE(waitUntil([&] { return device->mode() == DeviceMode::Stopped; }, 5000));
    EXPECT_EQ(device->position(), kDiscLength);
    EXPECT_THROW(device->play(), MediaDeviceFailure); // nothing left to play
}

TEST(CdDevice, OpensAndClosesTheVirtualTray) {
    ImageCopies disc(kAudioDisc);
    auto device = openCdDevice(disc.path("audio.cue"));
    ASSERT_TRUE(device->canEject());
    device->play();
    ASSERT_TRUE(waitUntil([&] { return device->position() > kStarts[0]; }, 5000));
    device->openDoor(true); // ejecting while playing stops first
    EXPECT_EQ(device->mode(), DeviceMode::Open);
    EXPECT_EQ(device->position(), 0);
    EXPECT_THROW(device->trackCount(), MediaDeviceFailure);
    EXPECT_THROW(device->length(), MediaDeviceFailure);
    EXPECT_THROW(device->play(), MediaDeviceFailure);
    EXPECT_FALSE(device->isAudioTrack(1));

    device->closeDoor();
    ASSERT_TRUE(waitUntil([&] { return device->mode() != DeviceMode::Open; }, 5000));
    EXPECT_EQ(device->mode(), DeviceMode::Stopped);
    EXPECT_EQ(device->trackCount(), 3);
    EXPECT_EQ(device->position(), kStarts[0]);
}

TEST(CdDevice, HoldsTheImageAgainstASecondPlayerUntilClosed) {
    ImageCopies disc(kAudioDisc);
    auto first = openCdDevice(disc.path("audio.cue"));
    try {
        openCdDevice(disc.path("audio.cue"));
        FAIL() << "a second player opened a held image";
    } catch (const DeviceOpenError& e) {
        EXPECT_NE(std::string(e.what()).find("in use"), std::string::npos) << e.what();
    }
    first->play();
    first.reset();
    auto second = openCdDevice(disc.path("audio.cue"));
    EXPECT_EQ(second->trackCount(), 3);
}

TEST(CdDevice, ReportsADataDiscAsOneTrackAndRefusesToPlayIt) {
    for (const char* image : {"data.cue", "data.iso"}) {
        SCOPED_TRACE(image);
        ImageCopies disc({"data.cue", "data.bin", "data.iso"});
        auto device = openCdDevice(disc.path(image));
        EXPECT_EQ(device->mode(), DeviceMode::Stopped);
        EXPECT_EQ(device->trackCount(), 1);
        EXPECT_FALSE(device->isAudioTrack(1));
        EXPECT_EQ(device->trackPosition(1), 2000);
        EXPECT_EQ(device->length(), 2534); // 190 sectors
        EXPECT_THROW(device->play(), MediaDeviceFailure);
        EXPECT_EQ(device->mode(), DeviceMode::Stopped);
    }
}

TEST(CdDevice, PlaysAMixedDiscUpToItsDataTrack) {
    ImageCopies disc({"mixed.cue", "mixed.bin"});
    auto device = openCdDevice(disc.path("mixed.cue"));
    ASSERT_EQ(device->trackCount(), 3);
    EXPECT_TRUE(device->isAudioTrack(1));
    EXPECT_TRUE(device->isAudioTrack(2));
    EXPECT_FALSE(device->isAudioTrack(3));
    const std::int32_t dataStart = device->trackPosition(3);
    device->seekTo(dataStart - 300, true);
    device->play();
    ASSERT_TRUE(waitUntil([&] { return device->mode() == DeviceMode::Stopped; }, 5000));
    EXPECT_EQ(device->position(), dataStart);
    device->seekTo(dataStart + 100, true);
    EXPECT_THROW(device->play(), MediaDeviceFailure);
}

TEST(CdDevice, ReportsADiscOfOneAudioTrack) {
    ImageCopies disc({"single.cue", "single.bin"});
    auto device = openCdDevice(disc.path("single.cue"));
    EXPECT_EQ(device->trackCount(), 1);
    EXPECT_TRUE(device->isAudioTrack(1));
    EXPECT_EQ(device->trackLength(1), 2000);
}

TEST(CdDevice, RefusesBrokenImagesWithAClearMessage) {
    ImageCopies disc(
        {"missing-bin.cue", "backwards.cue", "malformed.cue", "empty.cue", "audio.bin"});
    std::filesystem::create_symlink(disc.path("loop.cue"), disc.path("loop.cue"));
    // A folder that may not be entered (the superuser enters it all the same: then the file in
    // it is simply not there).
    std::filesystem::create_directory(disc.path("locked"));
    std::filesystem::permissions(disc.path("locked"), std::filesystem::perms::none);
    struct Case {
        std::string path;
        std::string says;
    };
    const std::vector<Case> cases{
        {disc.path("missing-bin.cue"), "'absent.bin' named by the cue sheet is missing"},
        {disc.path("backwards.cue"), "damaged"},
        {disc.path("malformed.cue"), "not a valid cue sheet"},
        {disc.path("empty.cue"), "the file is empty"},
        {disc.path("nothing-here.cue"), "no such file"},
        // The real reason, not "no such file".
        {disc.path("loop.cue"), "its path goes round a loop of symbolic links"},
        {disc.path(std::string(300, 'x') + ".cue"), "its name is too long for the system"},
        {disc.path("locked/audio.cue"), ::geteuid() == 0 ? "no such file" : "(permission denied)"},
        {disc.dir().string(), "not a CD drive or a disc image"},
        {"", "there is no CD drive"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_NE(checkCdDrive(c.path).find(c.says), std::string::npos) << checkCdDrive(c.path);
        try {
            openCdDevice(c.path);
            ADD_FAILURE() << "opened";
        } catch (const DeviceOpenError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
    std::filesystem::permissions(disc.path("locked"), std::filesystem::perms::owner_all);
}

TEST(CdDevice, PlaysTheDemoDisc) {
    ImageCopies disc({});
    const auto demo = std::filesystem::path(TONALIA_DATA_DIR) / "demo";
    // A copy of its own: the shared demo disc may be held by a player running meanwhile.
    for (const char* file : {"demo.cue", "demo.bin"}) {
        std::filesystem::copy_file(demo / file, disc.dir() / file);
    }
    auto device = openCdDevice(disc.path("demo.cue"));
    const std::int32_t count = device->trackCount();
    EXPECT_GE(count, 4);
    bool shortOne = false, longOne = false;
    for (int n = 1; n <= count; ++n) {
        EXPECT_TRUE(device->isAudioTrack(n));
        shortOne = shortOne || device->trackLength(n) < 10000;
        longOne = longOne || device->trackLength(n) > 60000;
    }
    EXPECT_TRUE(shortOne);
    EXPECT_TRUE(longOne);
    EXPECT_GT(device->length(), 2 * 60000);
    EXPECT_LT(device->length(), 6 * 60000);
    device->seekTo(device->trackPosition(3), true);
    device->play();
    ASSERT_TRUE(
        waitUntil([&] { return device->position() > device->trackPosition(3) + 200; }, 5000));
    EXPECT_EQ(device->mode(), DeviceMode::Playing);
}
