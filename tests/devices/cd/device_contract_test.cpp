// SPDX-License-Identifier: GPL-3.0-or-later
// One set of CD device cases run against the fake drive the window and core tests use, the real
// CD device on a disc image and the real CD device on a drive, so no test can pass on behaviour
// only the fake has: the tray, no disc, a data disc, the end of the disc, seeks out of range,
// pause and resume, and what each refuses.
#include "cd_images.h"
#include "fake_drive.h"

#include "support/fake_devices.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

using namespace cd_test;

namespace {

// The fake drive, loaded as the real one loads a disc: stopped at the start of track 1. Time
// passes when the test lets it.
class FakeCd {
public:
    void loadAudio() { load(audioCue()); }
    void loadData() { load({{2000, kDataLength - 2000, false}}); }
    void loadNothing() { load({}); }
    void putInAudio() {
        disc_->tracks = audioCue();
        disc_->mode = DeviceMode::Stopped;
        disc_->positionMs = kStarts[0];
    }
    MediaDevice& device() { return *device_; }
    void pass(int ms) { disc_->advance(ms); }
    // Lets time pass until the condition holds, a tenth of a second at a time.
    bool passUntil(const std::function<bool()>& condition) {
        for (int step = 0; step < 200 && !condition(); ++step) {
            disc_->advance(100);
        }
        return condition();
    }

private:
    // As the real device reports audio.cue: each track's start and length rounded to the
    // millisecond on its own.
    static std::vector<FakeTrack> audioCue() {
        return {{kStarts[0], kLengths[0]}, {kStarts[1], kLengths[1]}, {kStarts[2], kLengths[2]}};
    }
    void load(std::vector<FakeTrack> tracks) {
        FakeDeviceFactory drives;
        disc_ = drives.cd;
        disc_->tracks = std::move(tracks);
        disc_->mode = DeviceMode::Stopped;
        disc_->positionMs = disc_->tracks.empty() ? 0 : disc_->tracks.front().startMs;
        device_ = drives.openCdAudio();
    }
    std::shared_ptr<FakeDisc> disc_;
    std::unique_ptr<MediaDevice> device_;
};

// The real CD device on a copy of a generated image, in real time.
class ImageCd {
public:
    void loadAudio() { open({"audio.cue", "audio.bin"}); }
    void loadData() { open({"data.cue", "data.bin"}); }
    MediaDevice& device() { return *device_; }
    void pass(int ms) { sleepMs(ms); }
    bool passUntil(const std::function<bool()>& condition) { return waitUntil(condition, 5000); }

private:
    void open(const std::vector<std::string>& files) {
        images_ = std::make_unique<ImageCopies>(files);
        device_ = openCdDevice(images_->path(files.front()));
    }
    std::unique_ptr<ImageCopies> images_;
    std::unique_ptr<MediaDevice> device_;
};

// The real CD device on a drive that holds the same discs.
class DriveCd {
public:
    void loadAudio() { open(audioCue()); }
    void loadData() {
        cd::CdToc toc;
        toc.tracks.push_back({150, false});
        toc.leadoutLba = 190;
        open(toc);
    }
    void loadNothing() {
        drive_->status = cd::MediumStatus::Absent;
        device_ = cd::openCdDeviceOn(std::make_unique<FakeDrive>(drive_));
    }
    void putInAudio() { drive_->set(cd::MediumStatus::Present, audioCue(), true); }
    MediaDevice& device() { return *device_; }
    void pass(int ms) { sleepMs(ms); }
    bool passUntil(const std::function<bool()>& condition) { return waitUntil(condition, 5000); }

private:
    // audio.cue's table: 160, 113 and 90 frames from sector 150.
    static cd::CdToc audioCue() {
        cd::CdToc toc;
        toc.tracks = {{150, true}, {310, true}, {423, true}};
        toc.leadoutLba = 513;
        return toc;
    }
    void open(const cd::CdToc& toc) {
        drive_->disc = toc;
        device_ = cd::openCdDeviceOn(std::make_unique<FakeDrive>(drive_));
        // A drive may take a moment to tell what it holds.
        EXPECT_TRUE(passUntil([&] { return device_->mode() == DeviceMode::Stopped; }));
    }
    std::shared_ptr<FakeDriveState> drive_ = std::make_shared<FakeDriveState>();
    std::unique_ptr<MediaDevice> device_;
};

template <typename Cd> class DeviceContract : public testing::Test {
protected:
    MediaDevice& audio() {
        cd.loadAudio();
        return cd.device();
    }
    // Plays from the current place until the position has moved on.
    void playAWhile(MediaDevice& device) {
        const std::int32_t from = device.position();
        device.play();
        ASSERT_EQ(device.mode(), DeviceMode::Playing);
        ASSERT_GE(device.position(), from); // on from where it stood
        ASSERT_TRUE(cd.passUntil([&] { return device.position() > from + 100; }));
    }
    // Every question about the disc and every move fails; the position reads 0.
    static void expectNothingToAskOrMove(MediaDevice& device) {
        EXPECT_EQ(device.position(), 0);
        EXPECT_THROW(device.trackCount(), MediaDeviceFailure);
        EXPECT_THROW(device.length(), MediaDeviceFailure);
        EXPECT_THROW(device.trackPosition(1), MediaDeviceFailure);
        EXPECT_THROW(device.trackLength(1), MediaDeviceFailure);
        EXPECT_FALSE(device.isAudioTrack(1));
        EXPECT_THROW(device.seekTo(kStarts[1], true), MediaDeviceFailure);
        EXPECT_THROW(device.play(), MediaDeviceFailure);
        EXPECT_THROW(device.pause(true), MediaDeviceFailure);
        EXPECT_THROW(device.resume(), MediaDeviceFailure);
        EXPECT_NO_THROW(device.stop(true));
        EXPECT_EQ(device.mode(), DeviceMode::Open);
    }
    Cd cd;
};

class DeviceNames {
public:
    template <typename T> static std::string GetName(int) {
        if (std::is_same_v<T, FakeCd>) {
            return "FakeDrive";
        }
        return std::is_same_v<T, ImageCd> ? "DiscImage" : "RealDeviceOnADrive";
    }
};
using Devices = testing::Types<FakeCd, ImageCd, DriveCd>;
TYPED_TEST_SUITE(DeviceContract, Devices, DeviceNames);

// A drive with no disc at all (an image always has one).
template <typename Cd> class EmptyDriveContract : public DeviceContract<Cd> {};
using Drives = testing::Types<FakeCd, DriveCd>;
TYPED_TEST_SUITE(EmptyDriveContract, Drives, DeviceNames);

TYPED_TEST(EmptyDriveContract, HasNothingToAskOrMoveUntilADiscIsPutIn) {
    this->cd.loadNothing();
    MediaDevice& device = this->cd.device();
    this->expectNothingToAskOrMove(device);

    this->cd.putInAudio();
    ASSERT_TRUE(this->cd.passUntil([&] { return device.mode() == DeviceMode::Stopped; }));
    EXPECT_EQ(device.trackCount(), 3);
    EXPECT_EQ(device.position(), kStarts[0]);
}

TYPED_TEST(DeviceContract, LoadsStoppedAtTrackOneAndRefusesTracksItHasNot) {
    MediaDevice& device = this->audio();
    EXPECT_EQ(device.mode(), DeviceMode::Stopped);
    EXPECT_EQ(device.position(), kStarts[0]);
    EXPECT_TRUE(device.canEject());
    ASSERT_EQ(device.trackCount(), 3);
    EXPECT_EQ(device.length(), kDiscLength);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(device.trackPosition(n), kStarts[n - 1]);
        EXPECT_EQ(device.trackLength(n), kLengths[n - 1]);
        EXPECT_TRUE(device.isAudioTrack(n));
    }
    for (int n : {0, 4, -1}) {
        SCOPED_TRACE(n);
        EXPECT_THROW(device.trackPosition(n), MediaDeviceFailure);
        EXPECT_THROW(device.trackLength(n), MediaDeviceFailure);
        EXPECT_FALSE(device.isAudioTrack(n));
    }
}

TYPED_TEST(DeviceContract, WithTheTrayOpenThereIsNoDiscUntilItCloses) {
    MediaDevice& device = this->audio();
    device.openDoor(true);
    this->expectNothingToAskOrMove(device);

    device.closeDoor();
    ASSERT_TRUE(this->cd.passUntil([&] { return device.mode() != DeviceMode::Open; }));
    EXPECT_EQ(device.mode(), DeviceMode::Stopped);
    EXPECT_EQ(device.trackCount(), 3);
    EXPECT_EQ(device.position(), kStarts[0]);
}

TYPED_TEST(DeviceContract, EjectingWhilePlayingStopsTheSound) {
    MediaDevice& device = this->audio();
    this->playAWhile(device);
    device.openDoor(true);
    EXPECT_EQ(device.mode(), DeviceMode::Open);
    this->cd.pass(300);
    this->expectNothingToAskOrMove(device);

    device.closeDoor(); // the disc comes back stopped at its start, not playing on
    ASSERT_TRUE(this->cd.passUntil([&] { return device.mode() != DeviceMode::Open; }));
    EXPECT_EQ(device.mode(), DeviceMode::Stopped);
    this->cd.pass(300);
    EXPECT_EQ(device.position(), kStarts[0]);
}

TYPED_TEST(DeviceContract, ClosingAClosedTrayChangesNothing) {
    MediaDevice& device = this->audio();
    this->playAWhile(device);
    const std::int32_t before = device.position();
    device.closeDoor();
    EXPECT_EQ(device.mode(), DeviceMode::Playing);
    EXPECT_GE(device.position(), before);
    ASSERT_TRUE(this->cd.passUntil([&] { return device.position() > before + 100; }));
}

TYPED_TEST(DeviceContract, ADataDiscIsOneTrackThatDoesNotPlay) {
    this->cd.loadData();
    MediaDevice& device = this->cd.device();
    EXPECT_EQ(device.mode(), DeviceMode::Stopped);
    EXPECT_EQ(device.trackCount(), 1);
    EXPECT_FALSE(device.isAudioTrack(1));
    EXPECT_EQ(device.trackPosition(1), 2000);
    EXPECT_EQ(device.length(), kDataLength);
    EXPECT_THROW(device.play(), MediaDeviceFailure);
    EXPECT_EQ(device.mode(), DeviceMode::Stopped);
    EXPECT_THROW(device.pause(true), MediaDeviceFailure);
    device.seekTo(2400, true); // a data disc can be sought on, but not played
    EXPECT_EQ(device.position(), 2400);
    EXPECT_THROW(device.play(), MediaDeviceFailure);
    EXPECT_EQ(device.mode(), DeviceMode::Stopped);
}

TYPED_TEST(DeviceContract, StopsAtTheEndOfTheDiscAndHasNothingLeftToPlay) {
    MediaDevice& device = this->audio();
    device.seekTo(kDiscLength - 400, true);
    device.play();
    ASSERT_TRUE(this->cd.passUntil([&] { return device.mode() == DeviceMode::Stopped; }));
    EXPECT_EQ(device.position(), kDiscLength);
    EXPECT_THROW(device.play(), MediaDeviceFailure);
    EXPECT_EQ(device.mode(), DeviceMode::Stopped);

    // A seek to the very end is allowed, and leaves nothing to play either.
    device.seekTo(kStarts[0], true);
    device.seekTo(kDiscLength, true);
    EXPECT_EQ(device.position(), kDiscLength);
    EXPECT_THROW(device.play(), MediaDeviceFailure);
}

TYPED_TEST(DeviceContract, ASeekOutOfRangeIsRefusedAndChangesNothing) {
    MediaDevice& device = this->audio();
    device.seekTo(kStarts[1], true);
    for (std::int32_t p : {-1, -1000, kDiscLength + 1, 0x7FFFFFFF}) {
        SCOPED_TRACE(p);
        EXPECT_THROW(device.seekTo(p, true), MediaDeviceFailure);
        EXPECT_EQ(device.mode(), DeviceMode::Stopped);
        EXPECT_EQ(device.position(), kStarts[1]);
    }
    // While playing, a refused seek leaves it playing on.
    this->playAWhile(device);
    EXPECT_THROW(device.seekTo(kDiscLength + 1, true), MediaDeviceFailure);
    EXPECT_EQ(device.mode(), DeviceMode::Playing);
}

TYPED_TEST(DeviceContract, ASeekWhilePlayingLeavesItStoppedThere) {
    MediaDevice& device = this->audio();
    this->playAWhile(device);
    device.seekTo(5000, true);
    EXPECT_EQ(device.mode(), DeviceMode::Stopped);
    EXPECT_EQ(device.position(), 5000);
    this->cd.pass(300);
    EXPECT_EQ(device.position(), 5000);
    this->playAWhile(device); // from the seek
    EXPECT_LT(device.position(), kDiscLength);
    EXPECT_GT(device.position(), 5000);
}

TYPED_TEST(DeviceContract, PlayingFromBeforeTrackOneStartsAtTrackOne) {
    MediaDevice& device = this->audio();
    device.seekTo(0, true);
    EXPECT_EQ(device.position(), 0);
    device.play();
    EXPECT_EQ(device.mode(), DeviceMode::Playing);
    EXPECT_GE(device.position(), kStarts[0]);
}

TYPED_TEST(DeviceContract, PausesOnlyWhilePlayingAndResumesOnlyWhilePaused) {
    MediaDevice& device = this->audio();
    EXPECT_THROW(device.pause(true), MediaDeviceFailure);
    EXPECT_EQ(device.mode(), DeviceMode::Stopped);
    EXPECT_THROW(device.resume(), MediaDeviceFailure);
    EXPECT_EQ(device.mode(), DeviceMode::Stopped);

    this->playAWhile(device);
    device.pause(true);
    EXPECT_EQ(device.mode(), DeviceMode::Paused);
    const std::int32_t paused = device.position();
    this->cd.pass(300);
    EXPECT_EQ(device.position(), paused);
    EXPECT_THROW(device.pause(true), MediaDeviceFailure);
    EXPECT_EQ(device.mode(), DeviceMode::Paused);

    device.resume();
    EXPECT_EQ(device.mode(), DeviceMode::Playing);
    ASSERT_TRUE(this->cd.passUntil([&] { return device.position() > paused + 100; }));

    device.pause(true);
    const std::int32_t pausedAgain = device.position();
    device.stop(true); // stopping a paused device keeps its place
    EXPECT_EQ(device.mode(), DeviceMode::Stopped);
    EXPECT_EQ(device.position(), pausedAgain);
    EXPECT_THROW(device.resume(), MediaDeviceFailure);
    EXPECT_THROW(device.pause(true), MediaDeviceFailure);
    EXPECT_EQ(device.mode(), DeviceMode::Stopped);
}

TYPED_TEST(DeviceContract, StopKeepsThePlaceAndPlayGoesOnFromIt) {
    MediaDevice& device = this->audio();
    this->playAWhile(device);
    device.stop(true);
    EXPECT_EQ(device.mode(), DeviceMode::Stopped);
    const std::int32_t stopped = device.position();
    EXPECT_GT(stopped, kStarts[0]);
    this->cd.pass(300);
    EXPECT_EQ(device.position(), stopped);
    device.stop(true); // stopping a stopped device does nothing
    EXPECT_EQ(device.position(), stopped);
    device.play();
    EXPECT_EQ(device.mode(), DeviceMode::Playing);
    EXPECT_GE(device.position(), stopped);
}

} // namespace
