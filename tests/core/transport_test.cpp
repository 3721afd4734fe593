// SPDX-License-Identifier: GPL-3.0-or-later
// The transport commands: what each sends to the drive from each state, and what the view is
// told. The drive is put in a state and the monitor's tick reads it, as a running player would.
#include "support/core_fixture.h"

namespace {

// Four tracks: starts 2000, 62000, 92000, 182000; the disc ends at 190000.
class CoreTransport : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        disc().tracks = FakeDisc::audioDisc({60000, 30000, 90000, 8000});
        disc().positionMs = 2000;
        store("Secunde", "20");
        start();
        tick();
        // Start-up's one-shot "don't wait" is not what these cases are about.
        PlayerCoreTestAccess::mediaPlayer(core()).setWait(true);
    }

    // The drive in a mode at a position, and the tick that shows it.
    void arrange(std::uint8_t mode, std::int32_t position) {
        disc().mode = mode;
        disc().positionMs = position;
        state().trackDirty = true;
        tick();
        lampBefore = shown().lamp;
        disc().clearCalls();
    }
    LampColour lampBefore = LampColour::Stopped; // as the arranged state left it
};

TEST_F(CoreTransport, EachCommandFromEachState) {
    using Command = void (PlayerCore::*)();
    const struct {
        const char* name;
        Command command;
        std::uint8_t mode;
        std::int32_t position;
        Calls calls;
        std::optional<LampColour> lamp;
        std::uint8_t modeAfter;
    } rows[] = {
        {"play while playing pauses",
         &PlayerCore::playPause,
         2,
         70000,
         {"pause"},
         LampColour::Paused,
         5},
        {"play while stopped plays",
         &PlayerCore::playPause,
         1,
         70000,
         {"play"},
         LampColour::Playing,
         2},
        {"play while paused does nothing", &PlayerCore::playPause, 5, 70000, {}, {}, 5},
        {"the desktop's play while paused plays on",
         &PlayerCore::playOrResume,
         5,
         70000,
         {"resume"},
         LampColour::Playing,
         2},
        {"the desktop's play while stopped plays",
         &PlayerCore::playOrResume,
         1,
         70000,
         {"play"},
         LampColour::Playing,
         2},
        {"stop goes to the track's start",
         &PlayerCore::stop,
         2,
         70000,
         {"stop", "seek 62000"},
         LampColour::Stopped,
         1},
        {"rewind while playing",
         &PlayerCore::rewind,
         2,
         70000,
         {"pause", "seek 50000", "play"},
         {},
         2},
        {"rewind crosses a track start",
         &PlayerCore::rewind,
         2,
         63000,
         {"pause", "seek 43000", "play"},
         {},
         2},
        {"fast forward while paused resumes, moves, stays stopped",
         &PlayerCore::fastForward,
         5,
         10000,
         {"resume", "seek 30000"},
         {},
         1},
        {"fast forward while stopped", &PlayerCore::fastForward, 1, 10000, {"seek 30000"}, {}, 1},
        {"previous on track 1 goes to the last",
         &PlayerCore::previousTrack,
         2,
         5000,
         {"pause", "seek 182000", "resume", "play"},
         {},
         2},
        {"previous with no track goes to the last",
         &PlayerCore::previousTrack,
         1,
         1000,
         {"seek 182000"},
         {},
         1},
        {"previous on track 3", &PlayerCore::previousTrack, 1, 100000, {"seek 62000"}, {}, 1},
        {"next on the last goes to track 1",
         &PlayerCore::nextTrack,
         2,
         185000,
         {"pause", "seek 2000", "resume", "play"},
         {},
         2},
        {"next on track 2", &PlayerCore::nextTrack, 1, 70000, {"seek 92000"}, {}, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        arrange(row.mode, row.position);
        (core().*row.command)();
        EXPECT_EQ(disc().calls, row.calls);
        EXPECT_EQ(shown().lamp, row.lamp.value_or(lampBefore)); // none: as it was
        EXPECT_EQ(disc().mode, row.modeAfter);
        EXPECT_TRUE(dialogs.errors.isEmpty());
    }
}

TEST_F(CoreTransport, AStepOffTheDiscIsRefusedQuietlyAndPlayingGoesOn) {
    const struct {
        const char* name;
        void (PlayerCore::*command)();
        std::int32_t position;
        std::int32_t refusedPlace;
    } rows[] = {
        {"rewind before the disc's start", &PlayerCore::rewind, 7000, 7000 - 20000},
        {"fast forward past the disc's end", &PlayerCore::fastForward, 185000, 185000 + 20000},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        arrange(2, row.position);
        dialogs.errors.clear();
        (core().*row.command)();
        EXPECT_EQ(disc().calls,
                  (Calls{"pause", "seek " + std::to_string(row.refusedPlace), "play"}));
        EXPECT_TRUE(dialogs.errors.isEmpty()); // the refusal stays inside the component
        EXPECT_EQ(disc().mode, 2);
        EXPECT_EQ(disc().positionMs, row.position);
        tick();
        EXPECT_TRUE(PlayerCoreTestAccess::isPlaying(core()));
    }
}

TEST_F(CoreTransport, TrackCommandsLeaveTheDisplayToTheNextTick) {
    // Next moves the bar to 0 at once; the next tick shows the new track.
    arrange(1, 62000 + 15000); // track 2, half way
    ASSERT_EQ(shown().bar, 50);
    core().nextTrack();
    EXPECT_EQ(shown().bar, 0);
    EXPECT_EQ(shown().selected, 1); // not yet
    tick();
    EXPECT_EQ(core().currentTrack(), 3);
    EXPECT_EQ(shown().selected, 2);

    // The monitor shows the track the rewind stepped into.
    arrange(2, 63000);
    core().rewind();
    tick();
    EXPECT_EQ(core().currentTrack(), 1);
    EXPECT_EQ(shown().selected, 0);
    EXPECT_EQ(shown().time, "0:41");

    // Previous on track 1 goes to the last track, which then counts down to the disc's end.
    core().toggleTimeView();
    arrange(1, 5000);
    core().previousTrack();
    tick();
    EXPECT_EQ(core().currentTrack(), 4);
    EXPECT_EQ(shown().time, "0:08");
}

TEST_F(CoreTransport, EjectTwiceOpensThenCloses) {
    state().showInfoInTitle = true;
    arrange(2, 70000);
    core().eject();
    EXPECT_EQ(disc().calls, (Calls{"open door"}));
    EXPECT_EQ(shown().time, "No Disk");
    EXPECT_EQ(shown().title, "No Disk");
    EXPECT_EQ(shown().trackLine, "----------");
    EXPECT_TRUE(shown().selectorItems.isEmpty());
    EXPECT_EQ(shown().bar, 0);
    EXPECT_TRUE(shown().isEnabled(TransportButton::Eject));
    EXPECT_EQ(shown().lamp, LampColour::Stopped);
    EXPECT_EQ(disc().mode, 6);

    disc().clearCalls();
    core().eject();
    EXPECT_EQ(disc().calls, (Calls{"close door"}));
    EXPECT_EQ(disc().mode, 1);
    // A third press opens it again.
    disc().clearCalls();
    core().eject();
    EXPECT_EQ(disc().calls, (Calls{"open door"}));
}

TEST_F(CoreTransport, ATrayOpenedByHandIsEjectedAgainNotClosed) {
    arrange(6, 0);
    core().eject();
    EXPECT_EQ(disc().calls, (Calls{"open door"}));
}

TEST_F(CoreTransport, PickingATrack) {
    arrange(2, 70000);
    core().pickTrack(1); // the current track: nothing
    EXPECT_TRUE(disc().calls.empty());
    core().pickTrack(2);
    EXPECT_EQ(disc().calls, (Calls{"stop", "seek 92000", "play"}));
    tick();
    EXPECT_EQ(core().currentTrack(), 3);
}

TEST_F(CoreTransport, SeekingByTheBar) {
    // Track 2 is 30000 ms long; the bar is 231 pixels wide.
    const std::pair<int, std::int32_t> clicks[] = {
        {0, 62000}, {115, 62000 + 14935}, {230, 62000 + 29870}};
    for (const auto& [x, target] : clicks) {
        SCOPED_TRACE(x);
        arrange(1, 70000);
        core().seekToBar(x, 231);
        EXPECT_EQ(disc().calls, (Calls{"seek " + std::to_string(target)}));
        EXPECT_EQ(disc().mode, 1);

        arrange(1, 70000);
        disc().mode = 2; // the drive is asked now, not the mode of the last tick
        core().seekToBar(x, 231);
        EXPECT_EQ(disc().calls, (Calls{"pause", "seek " + std::to_string(target), "play"}));
        EXPECT_EQ(disc().mode, 2);
    }
}

TEST_F(CoreTransport, TheTimeSwitchesBetweenElapsedAndRemainingAtTheNextTick) {
    arrange(1, 62000 + 10000);
    EXPECT_EQ(shown().time, "0:10");
    core().toggleTimeView();
    EXPECT_EQ(shown().time, "0:10");
    tick();
    EXPECT_EQ(shown().time, "0:20");
    core().toggleTimeView();
    tick();
    EXPECT_EQ(shown().time, "0:10");
    // Any other value counts down, and a switch goes back to counting up.
    state().timeView = static_cast<TimeView>(7);
    tick();
    EXPECT_EQ(shown().time, "0:20");
    core().toggleTimeView();
    tick();
    EXPECT_EQ(shown().time, "0:10");
}

} // namespace
