// SPDX-License-Identifier: GPL-3.0-or-later
// A disc swapped in the drive between two looks, with the player's tray never seen open: the
// drive reports the new disc at once, and the player, ticking as it does, must still show it.
// The real CD device on a fake drive, under the real player core.
#include "cd_images.h"
#include "fake_drive.h"

#include "support/core_fixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace cd_test;

namespace {

// The real CD device on the test's drive.
class DriveFactory : public FakeDeviceFactory {
public:
    explicit DriveFactory(std::shared_ptr<FakeDriveState> drive) : drive_(std::move(drive)) {}
    std::unique_ptr<MediaDevice> openCdAudio() override {
        ++cdOpens;
        return cd::openCdDeviceOn(std::make_unique<FakeDrive>(drive_));
    }

private:
    std::shared_ptr<FakeDriveState> drive_;
};

class DiscChange : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        drive->disc = audioToc(3);
        devices = std::make_shared<DriveFactory>(drive);
        store("ShowInfo", "1");
    }
    // Ticks as often as the once-a-second timer would at the least, until the view shows the
    // condition; remembers every time text shown meanwhile.
    bool tickUntil(const std::function<bool()>& condition) {
        return waitUntil(
            [&] {
                tick();
                timesShown << shown().time;
                return condition();
            },
            8000);
    }

    std::shared_ptr<FakeDriveState> drive = std::make_shared<FakeDriveState>();
    QStringList timesShown;
};

TEST_F(DiscChange, ASwappedAudioDiscIsCountedAfreshWhilePlaying) {
    PlayerCore& core = start();
    ASSERT_TRUE(tickUntil([&] { return shown().trackCount == "3 Tracks"; }));
    timesShown.clear();
    core.playPause();
    tick();
    ASSERT_TRUE(PlayerCoreTestAccess::isPlaying(core));

    drive->set(cd::MediumStatus::Present, audioToc(5), true); // no tray opening reported
    ASSERT_TRUE(tickUntil([&] { return shown().trackCount == "5 Tracks"; }))
        << timesShown.join(", ").toStdString();
    // The player passed through "no disc" on the way: the old disc's figures went away.
    EXPECT_TRUE(timesShown.contains("No Disk")) << timesShown.join(", ").toStdString();
    EXPECT_EQ(shown().selectorItems, (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(shown().totalTime, "Total Play : 0:42"); // 150 + 3000 sectors
    EXPECT_TRUE(allEnabled(shown()));
    tick();
    EXPECT_EQ(shown().trackLine, "Track: ");
    EXPECT_EQ(shown().selected, 0);
    EXPECT_EQ(core.currentTrack(), 1);
    EXPECT_EQ(core.trackCount(), 5);
    EXPECT_FALSE(
        PlayerCoreTestAccess::isPlaying(core)); // the new disc waits at track 1 (no auto-play)
}

TEST_F(DiscChange, ADataDiscSwappedInShowsAsADataDisc) {
    PlayerCore& core = start();
    ASSERT_TRUE(tickUntil([&] { return shown().trackCount == "3 Tracks"; }));
    timesShown.clear();

    drive->set(cd::MediumStatus::Present, dataToc(), true);
    ASSERT_TRUE(tickUntil([&] { return shown().time == "Data Disk"; }))
        << timesShown.join(", ").toStdString();
    EXPECT_EQ(shown().title, "Data Disk");
    EXPECT_EQ(shown().trackLine, "----------");
    EXPECT_TRUE(onlyEjectEnabled(shown()));
    EXPECT_EQ(core.trackCount(), 1);
}

} // namespace
