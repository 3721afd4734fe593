// SPDX-License-Identifier: GPL-3.0-or-later
// The CD device on a drive, without a drive: the program's drive source reading disc images
// through libcdio and paranoia behind a test's tray (drive_on_image.h), with clocks shortened
// so that every disc change shows within milliseconds. The disc changed or taken out by hand,
// the tray, loading with no disc, a long scratch played over, the drive's speed and its
// spin-up. (Scratches of every size are read in drive_reading_test.cpp.)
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

// A stretch that cannot be read plays as silence: the time counts on through it, playing goes
// on to the end of the disc, and the user is told once, with the stretch's place, as it is heard.
TEST_F(CdDrive, PlaysOnPastALongScratchAndTellsOfItOnce) {
    auto state = driveWith("audio.cue");
    for (std::int32_t s = 30; s < 300; ++s) {
        state->unreadable.insert(s);
    }
    auto device = openCdDeviceOn(driveOnImage(state), quickDrive());
    ASSERT_TRUE(modeBecomes(*device, DeviceMode::Stopped));
    device->play();
    std::vector<std::string> notices;
    std::int32_t lastPosition = 0;
    ASSERT_TRUE(waitUntil(
        [&] {
            if (std::string notice = device->takeNotice(); !notice.empty()) {
                notices.push_back(notice);
                EXPECT_GE(device->position(), 2000 + 100) << "told before heard";
            }
            EXPECT_GE(device->position(), lastPosition);
            lastPosition = device->position();
            return device->mode() == DeviceMode::Stopped;
        },
        8000 * 10));
    EXPECT_EQ(device->position(), kDiscLength) << "played to the end";
    EXPECT_EQ(device->takeFault(), "");
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].rfind("The disc cannot be read on track 1 from 0:00 to 0:0", 0), 0u)
        << notices[0];
    EXPECT_NE(notices[0].find("; that stretch plays as silence"), std::string::npos);
}

// While it reads for playing, the drive is asked to read quietly; when the reading is over (the
// sound stopped, or all of it read ahead), and when the player ends, it gets its full speed back.
// A drive that refuses plays all the same.
TEST_F(CdDrive, AsksForAQuietSpeedWhilePlaying) {
    for (const bool refuses : {false, true}) {
        SCOPED_TRACE(refuses ? "a drive that refuses" : "a drive that agrees");
        auto state = driveWith("audio.cue");
        state->refusesSpeed = refuses;
        const auto speeds = [&] { return state->with([](DriveState& s) { return s.speeds; }); };
        auto device = openCdDeviceOn(driveOnImage(state), quickDrive());
        ASSERT_TRUE(modeBecomes(*device, DeviceMode::Stopped));
        EXPECT_TRUE(speeds().empty()) << "no speed asked for before playing";
        device->play();
        ASSERT_TRUE(waitUntil([&] { return !speeds().empty(); }, 3000));
        EXPECT_EQ(speeds()[0], kQuietSpeed);
        EXPECT_LE(kQuietSpeed, 8);
        ASSERT_TRUE(waitUntil([&] { return device->position() > 2300; }, 3000));
        device->stop(true);
        ASSERT_TRUE(waitUntil([&] { return speeds() == std::vector<int>{kQuietSpeed, 0}; }, 3000));
        device->seekTo(kStarts[1], true);
        device->play();
        ASSERT_TRUE(waitUntil([&] { return speeds().size() >= 3; }, 3000));
        EXPECT_TRUE(waitUntil([&] { return device->position() > kStarts[1] + 300; }, 3000));
        device.reset();
        EXPECT_EQ(speeds(), (std::vector<int>{kQuietSpeed, 0, kQuietSpeed, 0}));
    }
}

// A drive spinning up: the time stands until the first sound arrives and then counts from the
// first sample; the device answers at once meanwhile.
TEST_F(CdDrive, StartsTheClockWhenTheFirstSoundArrives) {
    using namespace std::chrono_literals;
    auto state = driveWith("audio.cue");
    auto device = openCdDeviceOn(driveOnImage(state), quickDrive());
    ASSERT_TRUE(modeBecomes(*device, DeviceMode::Stopped));
    device->play(); // the sound output is made at the first play
    ASSERT_TRUE(waitUntil([&] { return device->position() > kStarts[0]; }, 3000));
    device->stop(true);
    device->seekTo(kStarts[0], true);
    state->with([](DriveState& s) {
        s.spinning = false; // spun down
        s.spinUp = 1500ms;
        s.realDelays = true;
    });
    const auto pressed = std::chrono::steady_clock::now();
    device->play();
    EXPECT_LT(std::chrono::steady_clock::now() - pressed, 1000ms) << "play waited for the drive";
    std::int32_t first = 0;
    ASSERT_TRUE(waitUntil(
        [&] {
            EXPECT_EQ(device->mode(), DeviceMode::Playing);
            first = device->position() - kStarts[0];
            if (std::chrono::steady_clock::now() - pressed < 1400ms) {
                EXPECT_EQ(first, 0) << "the clock ran before the sound";
            }
            return first > 0;
        },
        15000));
    EXPECT_GE(std::chrono::steady_clock::now() - pressed, 1500ms);
    EXPECT_LT(first, 500) << "the first sound was not the first sample";
}
