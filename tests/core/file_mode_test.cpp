// SPDX-License-Identifier: GPL-3.0-or-later
// File mode in the player core: the switch both ways, opening a file and following it, as the
// view is told them.
#include "support/core_fixture.h"

namespace {

class CoreFileMode : public CoreWithDiscAndFile {
protected:
    PlayerCore& startInFileMode(bool showInfo = false, bool autoPlay = false) {
        store("ShowInfo", showInfo ? "1" : "0");
        store("AutoPlay", autoPlay ? "1" : "0");
        PlayerCore& core = start();
        tick();
        core.switchMode();
        return core;
    }
    void open(const QString& path) {
        dialogs.files.push_back(path);
        core().ejectPressed(); // in file mode: the open dialog
    }
};

// The switch stops the disc, but the mode stays as the monitor last stored it: Play then toggles
// the pause of the stopped device, so nothing plays, and the lamp turns yellow.
TEST_F(CoreFileMode, PlayRightAfterTheSwitchFromAPlayingDiscPlaysNothing) {
    PlayerCore& core = start();
    tick();
    core.playPause();
    second();
    ASSERT_EQ(disc().mode, 2);
    core.switchMode();
    ASSERT_EQ(disc().mode, 1);
    disc().clearCalls();
    core.playPause();
    EXPECT_EQ(disc().calls, Calls{});
    EXPECT_EQ(disc().mode, 1);
    EXPECT_EQ(shown().lamp, LampColour::Paused);
    EXPECT_TRUE(dialogs.errors.isEmpty());
    EXPECT_FALSE(core.inCdMode());
}

TEST_F(CoreFileMode, SwitchingToFileModeAndBackShowsTheDiscAsOnAFreshStart) {
    PlayerCore& core = startInFileMode();
    EXPECT_FALSE(core.inCdMode());
    EXPECT_EQ(shown().trackCount, "File Mode");
    EXPECT_EQ(shown().totalTime, "");
    EXPECT_EQ(shown().time, "");
    EXPECT_EQ(shown().trackLine, "");
    EXPECT_FALSE(shown().selectorShown);
    EXPECT_TRUE(shown().selectorItems.isEmpty());
    EXPECT_TRUE(shown().fileModeControls);
    EXPECT_FALSE(PlayerCoreTestAccess::discPollRunning(core));
    EXPECT_EQ(shown().lamp, LampColour::Stopped);
    EXPECT_TRUE(onlyEjectEnabled(shown()));

    open(kWave);
    EXPECT_EQ(dialogs.fileRequests.back().title, "Open File");
    EXPECT_TRUE(dialogs.fileRequests.back().filter.startsWith("Supported media files |*.wav"));
    core.switchMode();
    EXPECT_TRUE(core.inCdMode());
    EXPECT_FALSE(shown().fileModeControls);
    EXPECT_TRUE(shown().selectorShown);
    EXPECT_EQ(PlayerCoreTestAccess::mediaPlayer(core).kind(), MediaKind::CdAudio);
    EXPECT_TRUE(PlayerCoreTestAccess::mediaPlayer(core).fileName().empty());
    EXPECT_FALSE(PlayerCoreTestAccess::fileProgressRunning(core));
    EXPECT_TRUE(PlayerCoreTestAccess::discPollRunning(core));
    EXPECT_EQ(shown().trackLine, "Track: ");
    tick();
    EXPECT_EQ(shown().trackCount, "4 Tracks");
    EXPECT_EQ(shown().totalTime, "Total Play : 3:10");
    EXPECT_EQ(shown().selectorItems.size(), 4);
    EXPECT_EQ(shown().time, "0:00");
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("; ").toStdString();
}

TEST_F(CoreFileMode, OpeningAFileAndFollowingIt) {
    PlayerCore& core = startInFileMode(true, true);
    open(kWave);
    EXPECT_EQ(file->mode, 2);
    EXPECT_EQ(shown().lamp, LampColour::Playing);
    for (TransportButton button : {TransportButton::Play, TransportButton::Pause,
                                   TransportButton::Stop, TransportButton::Eject}) {
        EXPECT_TRUE(shown().isEnabled(button));
    }
    EXPECT_FALSE(shown().isEnabled(TransportButton::NextTrack));
    EXPECT_TRUE(PlayerCoreTestAccess::fileProgressRunning(core));

    // Each step: the clock moves on, the view shows the percentage of the tick before.
    const struct {
        std::int32_t advance;
        bool countUp;
        const char* trackLine;
        const char* title;
        int bar;
    } steps[] = {
        {5000, true, "0%", "0:05     0%", 25},
        {2000, true, "25%", "0:07     25%", 35},
        {0, false, "35%", "0:13     35%", 35}, // remaining time counts from the file's length
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.title);
        file->advance(s.advance);
        if (!s.countUp && state().timeView == TimeView::Elapsed) {
            core.toggleTimeView();
        }
        PlayerCoreTestAccess::fileProgressTick(core);
        EXPECT_EQ(shown().trackLine, s.trackLine);
        EXPECT_EQ(shown().time, ""); // the time label stays empty in file mode
        EXPECT_EQ(shown().title, s.title);
        EXPECT_EQ(shown().bar, s.bar);
    }
    // Without the setting the title is the caption.
    state().showInfoInTitle = false;
    PlayerCoreTestAccess::fileProgressTick(core);
    EXPECT_EQ(shown().title, "Tonalia 3.0");
    // The end: the lines empty, the bar back at 0.
    file->advance(60000);
    PlayerCoreTestAccess::fileProgressTick(core);
    EXPECT_EQ(file->mode, 1);
    EXPECT_EQ(shown().trackLine, "");
    EXPECT_EQ(shown().bar, 0);
    // Play at the end starts the file again (it rewinds by itself in file mode).
    file->clearCalls();
    core.playPause();
    EXPECT_EQ(file->calls, (Calls{"seek 0", "play"}));
}

TEST_F(CoreFileMode, ThePauseOfAFileAndTheCdPlayPauseOnIt) {
    PlayerCore& core = startInFileMode();
    open(kWave);
    file->clearCalls();
    const struct {
        void (PlayerCore::*command)();
        bool tickFirst;
        std::uint8_t modeAfter;
        std::optional<LampColour> lamp;
    } presses[] = {
        {&PlayerCore::pausePressed, false, 2, LampColour::Playing}, // resume plays when refused
        {&PlayerCore::pausePressed, false, 5, LampColour::Paused},
        {&PlayerCore::pausePressed, false, 2, LampColour::Playing},
        {&PlayerCore::playPause, true, 5, LampColour::Paused}, // the mode the tick last read
        {&PlayerCore::playPause, true, 5, std::nullopt},       // paused: nothing
    };
    for (const auto& p : presses) {
        if (p.tickFirst) {
            PlayerCoreTestAccess::fileProgressTick(core);
        }
        const LampColour before = shown().lamp;
        (core.*p.command)();
        EXPECT_EQ(file->mode, p.modeAfter);
        EXPECT_EQ(shown().lamp, p.lamp.value_or(before)); // none: as it was
    }
    EXPECT_EQ(file->calls, (Calls{"resume", "play", "pause", "resume", "pause"}));
}

TEST_F(CoreFileMode, PauseAtTheEndOfAFilePlaysItAgainFromTheStart) {
    PlayerCore& core = startInFileMode(false, true);
    open(kWave);
    file->advance(60000);
    PlayerCoreTestAccess::fileProgressTick(core);
    ASSERT_EQ(file->mode, 1);
    file->clearCalls();
    core.pausePressed();
    // The device will not resume a stopped file, so it plays; at the very end it rewinds first.
    EXPECT_EQ(file->calls, (Calls{"resume", "seek 0", "play"}));
    EXPECT_EQ(file->mode, 2);
    EXPECT_EQ(file->positionMs, 0);
    EXPECT_EQ(shown().lamp, LampColour::Playing);
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

TEST_F(CoreFileMode, StopOnExitStopsThePlayingFile) {
    store("StopCD", "1");
    PlayerCore& core = startInFileMode(false, true);
    core.loadPreferences(); // as the window does at program start
    open(kWave);
    ASSERT_EQ(file->mode, 2);
    disc().clearCalls();
    file->clearCalls();
    core.shutDown();
    EXPECT_EQ(file->calls, Calls{"stop"});
    EXPECT_EQ(file->mode, 1);
    EXPECT_TRUE(disc().calls.empty());
    EXPECT_FALSE(PlayerCoreTestAccess::mediaPlayer(core).isOpen());
}

TEST_F(CoreFileMode, CancellingTheDialogLeavesTheFilePlaying) {
    PlayerCore& core = startInFileMode(false, true);
    open(kWave);
    core.ejectPressed(); // the open dialog, with no answer queued: cancelled
    EXPECT_EQ(file->mode, 2);
    EXPECT_TRUE(PlayerCoreTestAccess::mediaPlayer(core).isOpen());
    EXPECT_EQ(dialogs.fileRequests.back().previous, kWave); // it opened on the last choice
}

TEST_F(CoreFileMode, ABrokenFileIsReportedAndLeavesNoDeviceOpen) {
    PlayerCore& core = startInFileMode();
    devices->fileError = "This file is not a wave file";
    open(QStringLiteral("/music/notes.txt.wav"));
    EXPECT_EQ(dialogs.errors, QStringList{"This file is not a wave file"});
    EXPECT_FALSE(PlayerCoreTestAccess::mediaPlayer(core).isOpen());
    EXPECT_FALSE(shown().isEnabled(TransportButton::Play));
    PlayerCoreTestAccess::fileProgressTick(core); // quiet without a device
    EXPECT_EQ(dialogs.errors.size(), 1);
}

TEST_F(CoreFileMode, AFailedSwitchBackCanBeRetried) {
    PlayerCore& core = startInFileMode();
    devices->driveBusy = true;
    core.switchMode();
    EXPECT_EQ(dialogs.errors.size(), 1);
    EXPECT_FALSE(PlayerCoreTestAccess::mediaPlayer(core).isOpen());
    EXPECT_FALSE(core.inCdMode());
    EXPECT_TRUE(shown().fileModeControls);
    EXPECT_FALSE(PlayerCoreTestAccess::discPollRunning(core));
    devices->driveBusy = false;
    core.switchMode();
    EXPECT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(core.inCdMode());
    tick();
    EXPECT_EQ(shown().trackCount, "4 Tracks");
}

TEST_F(CoreFileMode, AFileOfZeroLengthShowsAsEnded) {
    // A file with nothing in it stands at its end from the start: the display is the one of a
    // file played to its end, with no percentage (its bar would divide by zero).
    file->tracks = {{0, 0, true}};
    PlayerCore& core = startInFileMode(true, true);
    open(kWave);
    PlayerDisplay& before = PlayerCoreTestAccess::display(core);
    before.trackLine = QStringLiteral("40%");
    before.time = QStringLiteral("0:10");
    before.title = QStringLiteral("0:10     40%");
    before.bar = 40;
    PlayerCoreTestAccess::fileProgressTick(core);
    EXPECT_EQ(shown().trackLine, "");
    EXPECT_EQ(shown().time, "");
    EXPECT_EQ(shown().bar, 0);
    EXPECT_EQ(shown().title, PlayerCore::kCaption);
    EXPECT_FALSE(PlayerCoreTestAccess::isPlaying(core)); // playing it plays nothing
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

TEST_F(CoreFileMode, ADiscPlayedAtItsEndDoesNotStartAgain) {
    // Only file mode rewinds at the end (OpeningAFileAndFollowingIt): Play at the disc's end
    // asks the drive to play from there, which it refuses, and seeks nowhere.
    PlayerCore& core = start();
    tick();
    disc().positionMs = disc().length();
    disc().clearCalls();
    core.playPause();
    EXPECT_EQ(disc().calls, (Calls{"play"}));
}

} // namespace
