// The CD device on a drive (a fake one: no drive in the test machine): the disc changed or
// taken out by hand, the tray, and loading with no disc.
#include "cd_images.h"

#include "platform/media/cd/cd_device.h"
#include "platform/media/cd/disc_source.h"

#include <gtest/gtest.h>

#include <cstring>
#include <mutex>

using namespace cd;
using namespace cd_test;

namespace {

// The drive's state, which a test changes as a user would with the drive's button.
struct DriveState {
    std::mutex lock;
    MediumStatus status = MediumStatus::Present;
    bool changed = false;
    CdToc disc;
    int ejects = 0;
    int closes = 0;

    void set(MediumStatus s, const CdToc& d, bool c) {
        const std::lock_guard<std::mutex> hold(lock);
        status = s;
        disc = d;
        changed = c;
    }
};

class FakeDrive : public DiscSource {
public:
    explicit FakeDrive(std::shared_ptr<DriveState> state) : state_(std::move(state)) {}
    bool isImage() const override { return false; }
    MediumStatus status() override {
        const std::lock_guard<std::mutex> hold(state_->lock);
        return state_->status;
    }
    bool mediumChanged() override {
        const std::lock_guard<std::mutex> hold(state_->lock);
        return std::exchange(state_->changed, false);
    }
    CdToc readToc() override {
        const std::lock_guard<std::mutex> hold(state_->lock);
        if (state_->status != MediumStatus::Present) {
            throw SourceError("no disc in the drive");
        }
        return state_->disc;
    }
    bool readAudio(std::int32_t, std::int32_t count, std::uint8_t* out) override {
        const std::lock_guard<std::mutex> hold(state_->lock);
        std::memset(out, 0, std::size_t(count) * kBytesPerSector);
        return state_->status == MediumStatus::Present;
    }
    void eject() override {
        const std::lock_guard<std::mutex> hold(state_->lock);
        ++state_->ejects;
        state_->status = MediumStatus::Absent;
    }
    void closeTray() override {
        const std::lock_guard<std::mutex> hold(state_->lock);
        ++state_->closes;
        state_->status = MediumStatus::Present;
    }

private:
    std::shared_ptr<DriveState> state_;
};

CdToc audioDisc(int tracks) {
    CdToc toc;
    for (int i = 0; i < tracks; ++i) {
        toc.tracks.push_back({150 + 600 * i, true});
    }
    toc.leadoutLba = 150 + 600 * tracks;
    return toc;
}

// Polls the mode until it is `mode`; true when it came within the deadline.
bool modeBecomes(MediaDevice& device, std::uint8_t mode) {
    return waitUntil([&] { return device.mode() == mode; }, 6000);
}

} // namespace

TEST(CdDrive, ShowsTheTrayOpenWhenTheDiscIsChangedByHand) {
    auto state = std::make_shared<DriveState>();
    state->disc = audioDisc(3);
    auto device = openCdDeviceOn(std::make_unique<FakeDrive>(state));
    ASSERT_EQ(device->mode(), DeviceMode::Stopped); // read while opening
    ASSERT_EQ(device->trackCount(), 3);
    device->play();

    state->set(MediumStatus::Present, audioDisc(5), true); // swapped between two looks
    ASSERT_TRUE(modeBecomes(*device, DeviceMode::Open));
    ASSERT_TRUE(modeBecomes(*device, DeviceMode::Stopped));
    EXPECT_EQ(device->trackCount(), 5);
    EXPECT_EQ(device->position(), 2000);
}

TEST(CdDrive, NoticesADiscTakenOutAndPutBack) {
    auto state = std::make_shared<DriveState>();
    state->disc = audioDisc(2);
    auto device = openCdDeviceOn(std::make_unique<FakeDrive>(state));
    device->play();
    state->set(MediumStatus::Absent, audioDisc(2), false);
    ASSERT_TRUE(modeBecomes(*device, DeviceMode::Open));
    EXPECT_EQ(device->position(), 0);
    EXPECT_THROW(device->trackCount(), MediaDeviceFailure);

    state->set(MediumStatus::Present, audioDisc(4), true);
    ASSERT_TRUE(modeBecomes(*device, DeviceMode::Stopped));
    EXPECT_EQ(device->trackCount(), 4);
}

TEST(CdDrive, EjectsAndClosesTheTray) {
    auto state = std::make_shared<DriveState>();
    state->disc = audioDisc(2);
    auto device = openCdDeviceOn(std::make_unique<FakeDrive>(state));
    device->play();
    device->openDoor(true);
    EXPECT_EQ(device->mode(), DeviceMode::Open);
    {
        const std::lock_guard<std::mutex> hold(state->lock);
        EXPECT_EQ(state->ejects, 1);
    }
    device->closeDoor();
    ASSERT_TRUE(modeBecomes(*device, DeviceMode::Stopped));
    EXPECT_EQ(device->trackCount(), 2);
    const std::lock_guard<std::mutex> hold(state->lock);
    EXPECT_EQ(state->closes, 1);
}

TEST(CdDrive, OpensAnEmptyDriveAndLoadsTheDiscPutIn) {
    auto state = std::make_shared<DriveState>();
    state->status = MediumStatus::Absent;
    auto device = openCdDeviceOn(std::make_unique<FakeDrive>(state));
    EXPECT_EQ(device->mode(), DeviceMode::Open);
    EXPECT_EQ(device->position(), 0);
    state->set(MediumStatus::Present, audioDisc(6), true);
    ASSERT_TRUE(modeBecomes(*device, DeviceMode::Stopped));
    EXPECT_EQ(device->trackCount(), 6);
}
