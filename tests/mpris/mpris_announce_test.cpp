// SPDX-License-Identifier: GPL-3.0-or-later
// What the player announces on each refresh (after each monitor tick), as a desktop widget that
// listens on the bus hears it.

#include "mpris/bus_fixture.h"
#include "mpris/bus_watcher.h"

#include <QDBusArgument>

namespace mpris_test {
namespace {

using mpris::PlaybackStatus;

class MprisAnnounce : public BusTest {
protected:
    void SetUp() override {
        BusTest::SetUp();
        ASSERT_TRUE(watcher_.watch(bus_.connect(QStringLiteral("widget"))));
    }

    // A refresh with nothing changed, then one with the volume moved: the volume's announcement
    // arrives last, so by then any announcement of the first refresh would have arrived too.
    void refreshThenMark() {
        service_->refresh();
        player_.level = player_.level == 0.5 ? 0.6 : 0.5;
        service_->refresh();
        ASSERT_TRUE(spinUntil([&] {
            return !watcher_.changedNames.empty() &&
                   watcher_.changedNames.back() == QStringList{"Volume"};
        }));
    }

    BusWatcher watcher_;
};

TEST_F(MprisAnnounce, NothingChangedNothingAnnounced) {
    refreshThenMark();
    EXPECT_EQ(watcher_.changedNames.size(), 1u);
    EXPECT_TRUE(watcher_.seeks.empty());
}

// Clients work the position out themselves from the status; playing on is not announced.
TEST_F(MprisAnnounce, PlayingOnAnnouncesNothing) {
    player_.position += 300'000;
    refreshThenMark();
    EXPECT_EQ(watcher_.changedNames.size(), 1u);
    EXPECT_TRUE(watcher_.seeks.empty());
}

struct ChangeCase {
    const char* name;
    std::function<void(FakeMediaControl&)> change;
    QStringList announced;
    friend void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }
};

class MprisChanges : public MprisAnnounce, public testing::WithParamInterface<ChangeCase> {};

TEST_P(MprisChanges, OneAnnouncementOfWhatChanged) {
    GetParam().change(player_);
    service_->refresh();
    ASSERT_TRUE(spinUntil([&] { return !watcher_.changedNames.empty(); }));
    EXPECT_EQ(watcher_.changedNames.front(), GetParam().announced);
    // A second refresh with no further change stays silent.
    watcher_.changedNames.clear();
    refreshThenMark();
    EXPECT_EQ(watcher_.changedNames.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Refresh, MprisChanges,
    testing::Values(ChangeCase{"Paused",
                               [](FakeMediaControl& p) {
                                   p.status = PlaybackStatus::Paused;
                                   p.can.canPause = false;
                               },
                               {"CanPause", "PlaybackStatus"}},
                    ChangeCase{"NextTrack",
                               [](FakeMediaControl& p) {
                                   p.track.number = 4;
                                   p.position = 0;
                               },
                               {"Metadata"}},
                    ChangeCase{"LastTrackReached",
                               [](FakeMediaControl& p) { p.can.canGoNext = false; },
                               {"CanGoNext"}},
                    ChangeCase{"DiscTakenOut",
                               [](FakeMediaControl& p) {
                                   p.status = PlaybackStatus::Stopped;
                                   p.can = {};
                                   p.track = {};
                                   p.position = 0;
                               },
                               {"CanGoNext", "CanGoPrevious", "CanPause", "CanPlay", "CanSeek",
                                "Metadata", "PlaybackStatus"}},
                    ChangeCase{
                        "VolumeMoved", [](FakeMediaControl& p) { p.level = 0.2; }, {"Volume"}}),
    [](const testing::TestParamInfo<ChangeCase>& param) { return std::string(param.param.name); });

TEST_F(MprisAnnounce, NewMetadataIsAnnouncedWithItsValues) {
    player_.track.number = 5;
    player_.track.title = "Late Train";
    service_->refresh();
    ASSERT_TRUE(spinUntil([&] { return !watcher_.changedValues.empty(); }));
    QVariantMap metadata;
    watcher_.changedValues.front().value("Metadata").value<QDBusArgument>() >> metadata;
    EXPECT_EQ(metadata.value("mpris:trackid").value<QDBusObjectPath>().path(),
              "/org/tonalia/medium/0/track/5");
    EXPECT_EQ(metadata.value("xesam:title").toString(), "Late Train");
}

TEST_F(MprisAnnounce, AJumpOfThePositionIsASeek) {
    player_.position = 40'000'000; // a fast-forward, or a click on the position bar
    service_->refresh();
    ASSERT_TRUE(spinUntil([&] { return !watcher_.seeks.empty(); }));
    EXPECT_EQ(watcher_.seeks, std::vector<qlonglong>{40'000'000});
}

TEST_F(MprisAnnounce, ABackwardStepWhilePausedIsASeek) {
    player_.status = PlaybackStatus::Paused;
    service_->refresh();
    player_.position -= 5'000'000;
    service_->refresh();
    ASSERT_TRUE(spinUntil([&] { return !watcher_.seeks.empty(); }));
    EXPECT_EQ(watcher_.seeks, std::vector<qlonglong>{5'000'000});
}

TEST_F(MprisAnnounce, PlayingOnOrStartingANewTrackIsNoSeek) {
    player_.position += 200'000;
    service_->refresh();
    player_.track.number = 4;
    player_.position = 0;
    service_->refresh();
    refreshThenMark();
    EXPECT_TRUE(watcher_.seeks.empty());
}

} // namespace
} // namespace mpris_test
