// SPDX-License-Identifier: GPL-3.0-or-later
// The disc monitor's tick as the view is told it, on the fake drive with its clock.
#include "support/core_fixture.h"

namespace {

// Four tracks: starts 2000, 62000, 92000, 182000; the disc ends at 190000 (3:10).
const std::vector<std::int32_t> kLengths = {60000, 30000, 90000, 8000};

class CoreMonitor : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        disc().tracks = FakeDisc::audioDisc(kLengths);
        disc().positionMs = 2000;
    }
    PlayerCore& startWith(bool showInfo, bool autoPlay = false) {
        store("ShowInfo", showInfo ? "1" : "0");
        store("AutoPlay", autoPlay ? "1" : "0");
        return start();
    }
    void expectTheDiscAtTrackOne() {
        EXPECT_EQ(shown().trackCount, "4 Tracks");
        EXPECT_EQ(shown().totalTime, "Total Play : 3:10");
        EXPECT_EQ(shown().selectorItems, (QStringList{"1", "2", "3", "4"}));
        EXPECT_TRUE(allEnabled(shown()));
        EXPECT_EQ(shown().trackLine, "Track: ");
        EXPECT_EQ(shown().selected, 0);
        EXPECT_EQ(shown().time, "0:00");
    }
};

TEST_F(CoreMonitor, FirstTickWithoutAPlayableDisc) {
    const struct {
        const char* name;
        std::uint8_t mode;
        std::vector<FakeTrack> tracks;
        const char* shown;
        int trackCount;
    } cases[] = {
        {"tray open", 6, {}, "No Disk", 0},
        {"not ready", 0, {}, "No Disk", 0},
        {"data disc", 1, {{2000, 300000, false}}, "Data Disk", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        disc().mode = c.mode;
        disc().tracks = c.tracks;
        PlayerCore& core = startWith(true);
        PlayerCoreTestAccess::display(core).bar = 50; // the tick moves it
        tick();
        EXPECT_EQ(shown().time, c.shown);
        EXPECT_EQ(shown().title, c.shown);
        EXPECT_EQ(shown().trackLine, "----------");
        EXPECT_EQ(shown().bar, 0);
        EXPECT_TRUE(onlyEjectEnabled(shown()));
        EXPECT_EQ(core.trackCount(), c.trackCount);
        // Later ticks never write times over it.
        second();
        EXPECT_EQ(shown().time, c.shown);
    }
}

TEST_F(CoreMonitor, ADriveNotReadyAtTheFirstTickShowsTimesLaterWithTheButtonsOff) {
    // Not ready at the first tick, then ready without the tray passing through "open": the disc
    // is never counted, so the buttons stay off, while the time and track are shown again.
    disc().mode = 0;
    PlayerCore& core = startWith(false);
    tick();
    ASSERT_EQ(shown().time, "No Disk");
    ASSERT_TRUE(onlyEjectEnabled(shown()));
    disc().mode = 1;
    tick();
    EXPECT_TRUE(onlyEjectEnabled(shown()));
    EXPECT_EQ(shown().trackLine, "Track: ");
    EXPECT_EQ(shown().time, "0:00");
    EXPECT_EQ(shown().trackCount, "");
    EXPECT_TRUE(shown().selectorItems.isEmpty());
    EXPECT_EQ(core.currentTrack(), 1);
    // The menu's keys still reach the commands: playing shows the time moving on.
    core.playPause();
    second();
    EXPECT_EQ(shown().time, "0:01");
    EXPECT_TRUE(onlyEjectEnabled(shown()));
}

TEST_F(CoreMonitor, FirstTickOnAnAudioDisc) {
    PlayerCore& core = startWith(false);
    tick();
    expectTheDiscAtTrackOne();
    EXPECT_EQ(shown().lamp, LampColour::Stopped); // stopped: the lamp keeps its colour
    EXPECT_EQ(shown().title, "Tonalia 3.0");
    EXPECT_EQ(core.currentTrack(), 1);
    EXPECT_EQ(core.trackLengthMs(), 60000);
}

TEST_F(CoreMonitor, ADiscOfOneAudioTrackIsPlayedLikeAnyOther) {
    disc().tracks = FakeDisc::audioDisc({75000});
    PlayerCore& core = startWith(false);
    tick();
    EXPECT_EQ(shown().trackCount, "1 Tracks");
    EXPECT_EQ(shown().totalTime, "Total Play : 1:17");
    EXPECT_EQ(shown().selectorItems, QStringList{"1"});
    core.playPause();
    second();
    second();
    EXPECT_EQ(shown().time, "0:02");
}

TEST_F(CoreMonitor, TheTrayClosingOnAnAudioDisc) {
    for (bool autoPlay : {false, true}) {
        SCOPED_TRACE(autoPlay);
        disc().mode = 6;
        disc().tracks.clear();
        startWith(false, autoPlay);
        tick();
        ASSERT_EQ(shown().time, "No Disk");
        disc().tracks = FakeDisc::audioDisc(kLengths);
        disc().mode = 1;
        disc().positionMs = 0;
        disc().clearCalls();
        tick();
        EXPECT_EQ(disc().calls,
                  autoPlay ? (Calls{"seek 2000 nowait", "play"}) : (Calls{"seek 2000 nowait"}));
        expectTheDiscAtTrackOne();
    }
}

TEST_F(CoreMonitor, TheTrayOpeningEmptiesTheViewAndADataDiscComesIn) {
    PlayerCore& core = startWith(true);
    tick();
    core.playPause();
    second();
    disc().mode = 6;
    tick();
    EXPECT_EQ(shown().time, "No Disk");
    EXPECT_EQ(shown().title, "No Disk");
    EXPECT_EQ(shown().trackLine, "----------");
    EXPECT_EQ(shown().trackCount, "");
    EXPECT_EQ(shown().totalTime, "");
    EXPECT_TRUE(shown().selectorItems.isEmpty());
    EXPECT_EQ(core.currentTrack(), 0);
    EXPECT_EQ(shown().bar, 0);
    EXPECT_EQ(shown().lamp, LampColour::Stopped);
    EXPECT_TRUE(onlyEjectEnabled(shown()));
    disc().tracks = {{2000, 300000, false}};
    disc().mode = 1;
    tick();
    EXPECT_EQ(shown().time, "Data Disk");
    EXPECT_EQ(shown().title, "Data Disk"); // title mirroring is on
    EXPECT_EQ(shown().trackLine, "----------");
    EXPECT_TRUE(onlyEjectEnabled(shown()));
}

TEST_F(CoreMonitor, PlayingCountsUpAndMovesOnAtTheTrackEnd) {
    PlayerCore& core = startWith(false);
    tick();
    disc().positionMs = 62000 - 2500; // 2.5 s before the end of track 1
    core.playPause();
    state().trackDirty = true;
    tick();
    EXPECT_EQ(shown().lamp, LampColour::Playing);
    const char* const times[] = {"0:57", "0:58", "0:59", "0:59" /* past the end: left */};
    EXPECT_EQ(shown().time, times[0]);
    for (int s = 1; s < 4; ++s) {
        second();
        EXPECT_EQ(shown().time, times[s]) << s;
    }
    EXPECT_EQ(core.currentTrack(), 1);
    second();
    EXPECT_EQ(core.currentTrack(), 2);
    EXPECT_EQ(shown().selected, 1);
    EXPECT_EQ(shown().time, "0:01");
    EXPECT_EQ(core.positionInTrackMs(), 1500);
}

TEST_F(CoreMonitor, AtOrBeyondTheTracksEndTheTimeTitleAndBarStay) {
    for (const std::int32_t past : {0, 400}) {
        SCOPED_TRACE(past);
        PlayerCore& core = startWith(true);
        tick();
        core.playPause();
        disc().positionMs = 62000 - 700; // 59.3 s into the 60 s of track 1
        state().trackDirty = true;
        tick();
        tick(); // the bar's value reaches the title
        ASSERT_EQ(shown().time, "0:59");
        ASSERT_EQ(shown().bar, 99);
        ASSERT_EQ(shown().title, "Track [1] 0:59   99%");
        disc().positionMs = 62000 + past;
        tick();
        EXPECT_EQ(shown().time, "0:59");
        EXPECT_EQ(shown().title, "Track [1] 0:59   99%");
        EXPECT_EQ(shown().bar, 99);
        EXPECT_EQ(core.currentTrack(), 1);
    }
}

TEST_F(CoreMonitor, CountingDownUsesTheNextStartOrTheDiscsEnd) {
    PlayerCore& core = startWith(false);
    tick();
    core.toggleTimeView();
    core.playPause();
    const struct {
        std::int32_t position;
        const char* time;
    } places[] = {
        {62000 + 10000, "0:20"}, // 10 s into track 2 of 30
        {182000 + 3000, "0:05"}, // the last track counts down to the disc's end
        {92000 + 80000, "0:10"}, // another track after the last was visited: the next start
    };
    for (const auto& p : places) {
        disc().positionMs = p.position;
        state().trackDirty = true;
        tick();
        EXPECT_EQ(shown().time, p.time) << p.position;
    }
    // Counting down reaches 0:00 at the end and the next tick shows the next track.
    disc().positionMs = 182000 - 1500;
    tick();
    EXPECT_EQ(shown().time, "0:01");
    second();
    EXPECT_EQ(core.currentTrack(), 3);
    second();
    EXPECT_EQ(core.currentTrack(), 4);
    EXPECT_EQ(shown().time, "0:07");
}

TEST_F(CoreMonitor, TitleMirrorsTrackTimeAndTheBarOfThePreviousTick) {
    PlayerCore& core = startWith(true);
    tick();
    disc().positionMs = 92000 + 36000; // 36 s into 90 s: 40%
    state().trackDirty = true;
    core.playPause();
    tick();
    EXPECT_EQ(shown().bar, 40);
    EXPECT_EQ(shown().title, "Track [3] 0:36   0%");
    disc().positionMs += 900; // 36.9 s: 41%
    tick();
    EXPECT_EQ(shown().bar, 41);
    EXPECT_EQ(shown().title, "Track [3] 0:36   40%");
}

// A disc whose first track is not number 1 (a drive reports it so, and a cue sheet may start at
// track 4): the title names the track by the disc's number; the selector and everything else
// count as before.
TEST_F(CoreMonitor, TheTitleNamesTheTrackByTheDiscsOwnNumber) {
    disc().firstTrack = 4;
    PlayerCore& core = startWith(true);
    tick();
    disc().positionMs = 92000 + 36000;
    state().trackDirty = true;
    core.playPause();
    tick();
    EXPECT_EQ(shown().title, "Track [6] 0:36   0%");
    EXPECT_EQ(core.currentTrack(), 3);
    EXPECT_EQ(shown().selected, 2);
}

TEST_F(CoreMonitor, TheBarRoundsHalfToEven) {
    disc().tracks = FakeDisc::audioDisc({1000, 1000});
    PlayerCore& core = startWith(false);
    tick();
    core.playPause();
    for (const auto& [into, percent] : std::vector<std::pair<int, int>>{{125, 12}, {135, 14}}) {
        disc().positionMs = 2000 + into;
        tick();
        EXPECT_EQ(shown().bar, percent) << into;
    }
}

TEST_F(CoreMonitor, AZeroTrackLengthShowsZeroAndTheTickEnds) {
    // After a failed length query the track's length is 0; with the position before the
    // track's start the bar has nothing to divide by.
    PlayerCore& core = startWith(false);
    tick();
    core.playPause();
    disc().positionMs = 32000;
    tick();
    ASSERT_EQ(shown().bar, 50);
    state().trackLengthMs = 0;
    state().trackStartMs = 62000;
    state().shownMinutes = 0;
    state().shownSeconds = 30;
    disc().positionMs = 61000;
    tick();
    EXPECT_EQ(shown().bar, 0);
    EXPECT_EQ(state().previousMode, DeviceMode::Playing);
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

} // namespace

// What the device tells of the disc while it plays on (a stretch it could not read) shows in the
// error box once, and the display goes on as before.
TEST_F(CoreMonitor, ShowsTheDevicesNoticeOnceAndPlaysOn) {
    PlayerCore& core = startWith(false);
    tick();
    core.playPause();
    tick();
    disc().notices.push_back("The disc cannot be read on track 1 from 0:10 to 0:15; that stretch "
                             "plays as silence");
    disc().positionMs += 1000;
    tick();
    EXPECT_EQ(dialogs.errors, (QStringList{"The disc cannot be read on track 1 from 0:10 to 0:15; "
                                           "that stretch plays as silence"}));
    EXPECT_EQ(shown().time, "0:01");
    tick();
    EXPECT_EQ(dialogs.errors.size(), 1);
    EXPECT_EQ(disc().calls.back(), "play");
}
