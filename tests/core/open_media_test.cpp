// SPDX-License-Identifier: GPL-3.0-or-later
// What a front end names for opening (the desktop's "open"): a disc image becomes the disc in CD
// mode, as the command line's drive would, and any other file plays in file mode. A disc that
// cannot be opened is reported and the player goes on with what it had.
#include "support/core_fixture.h"
#include "support/qstring_printer.h"

namespace {

const QByteArray kLive = "/discs/live.cue";

class CoreOpenMedia : public CoreWithDiscAndFile {
protected:
    void SetUp() override {
        CoreWithDiscAndFile::SetUp();
        live = std::make_shared<FakeDisc>();
        live->tracks = FakeDisc::audioDisc({45000, 70000});
        live->positionMs = 2000;
        live->text = {{"Live", "The Quiet Hours"}, {{"Opening", ""}, {"Encore", ""}}};
        devices->discs[kLive.toStdString()] = live;
    }
    PlayerCore& startWith(bool autoPlay) {
        store("AutoPlay", autoPlay ? "1" : "0");
        PlayerCore& core = start();
        tick();
        return core;
    }
    // The live disc as the view shows it once the tick after opening it has run.
    void expectLiveDiscShown(PlayerCore& core) {
        EXPECT_TRUE(core.inCdMode());
        EXPECT_TRUE(shown().selectorShown);
        EXPECT_FALSE(shown().fileModeControls);
        EXPECT_TRUE(PlayerCoreTestAccess::discPollRunning(core));
        EXPECT_FALSE(PlayerCoreTestAccess::fileProgressRunning(core));
        EXPECT_EQ(PlayerCoreTestAccess::mediaPlayer(core).kind(), MediaKind::CdAudio);
        EXPECT_EQ(shown().trackCount, "2 Tracks");
        EXPECT_EQ(shown().totalTime, "Total Play : 1:57");
        EXPECT_EQ(shown().selectorItems, QStringList({"1", "2"}));
        EXPECT_EQ(shown().selectorListItems, QStringList({"1  Opening", "2  Encore"}));
        EXPECT_EQ(shown().selected, 0);
        EXPECT_EQ(shown().selectorHint, "Select track\nOpening - The Quiet Hours");
        EXPECT_EQ(shown().trackLine, "Track: ");
        EXPECT_EQ(core.currentTrack(), 1);
        EXPECT_TRUE(allEnabled(shown()));
    }
    std::shared_ptr<FakeDisc> live;
};

TEST_F(CoreOpenMedia, ADiscImageInFileModeBecomesTheDisc) {
    PlayerCore& core = startWith(true);
    core.switchMode();
    core.open(kWave, OpenRequest::byName());
    ASSERT_EQ(file->mode, 2);
    core.open(kLive, OpenRequest::byName());
    // At once the old figures go; the tick brings the new disc, and auto-play plays it.
    EXPECT_EQ(shown().time, "Loading... ");
    EXPECT_TRUE(shown().selectorItems.isEmpty());
    EXPECT_TRUE(PlayerCoreTestAccess::mediaPlayer(core).fileName().empty());
    tick();
    expectLiveDiscShown(core);
    EXPECT_EQ(live->mode, 2);
    second();
    EXPECT_EQ(shown().time, "0:01");
    EXPECT_EQ(shown().lamp, LampColour::Playing);
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("; ").toStdString();
}

TEST_F(CoreOpenMedia, ADiscImageInCdModeReplacesTheDisc) {
    PlayerCore& core = startWith(false);
    core.pickTrack(2); // track 3 plays
    second();
    ASSERT_EQ(core.currentTrack(), 3);
    core.open(kLive, OpenRequest::byName());
    tick();
    expectLiveDiscShown(core);
    EXPECT_EQ(live->mode, 1); // no auto-play: stopped at track 1
    EXPECT_EQ(live->positionMs, 2000);
    EXPECT_EQ(shown().time, "0:00");
    EXPECT_EQ(shown().lamp, LampColour::Stopped);
    // The disc stays the chosen one: the mode switch comes back to it.
    core.switchMode();
    core.switchMode();
    tick();
    EXPECT_EQ(shown().trackCount, "2 Tracks");
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("; ").toStdString();
}

TEST_F(CoreOpenMedia, AnyOtherFileOpensInFileMode) {
    PlayerCore& core = startWith(true);
    core.open(kWave, OpenRequest::byName());
    EXPECT_FALSE(core.inCdMode());
    EXPECT_FALSE(shown().selectorShown);
    EXPECT_EQ(shown().trackCount, "File Mode");
    EXPECT_EQ(PlayerCoreTestAccess::mediaPlayer(core).fileName(), kWave.toStdString());
    EXPECT_EQ(file->mode, 2);
    EXPECT_TRUE(PlayerCoreTestAccess::fileProgressRunning(core));
    // A file that nothing opens is reported, in file mode, as from the open dialog.
    core.open("/music/missing.wav", OpenRequest::byName());
    EXPECT_EQ(dialogs.errors, QStringList({"Cannot open the file"}));
}

// A file that fails to open while the disc plays: the disc stopped for file mode, and every front
// end reads a stopped player at no place, at once and after each tick.
TEST_F(CoreOpenMedia, AFileThatFailsWhileTheDiscPlaysLeavesAStoppedPlayer) {
    PlayerCore& core = startWith(false);
    core.pickTrack(1);
    second();
    second();
    ASSERT_TRUE(PlayerCoreTestAccess::isPlaying(core));
    ASSERT_GT(core.positionInTrackMs(), 0);
    core.open("/dev/zero", OpenRequest::byName());
    EXPECT_EQ(dialogs.errors, QStringList({"Cannot open the file"}));
    EXPECT_FALSE(core.inCdMode());
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(core.mode(), DeviceMode::Stopped);
        EXPECT_FALSE(PlayerCoreTestAccess::isPlaying(core));
        EXPECT_EQ(core.positionInTrackMs(), 0);
        EXPECT_EQ(core.trackLengthMs(), 0);
        PlayerCoreTestAccess::fileProgressTick(core);
    }
}

// File mode with nothing open, as every front end reads it: no file's texts, bar or title.
void expectNoFileShown(const PlayerDisplay& shown) {
    EXPECT_EQ(shown.trackCount, "File Mode");
    EXPECT_EQ(shown.trackLine, "");
    EXPECT_EQ(shown.time, "");
    EXPECT_EQ(shown.totalTime, "");
    EXPECT_EQ(shown.bar, 0);
    EXPECT_EQ(shown.lamp, LampColour::Stopped);
    EXPECT_EQ(shown.lampState, LampState::Stopped);
    EXPECT_EQ(shown.title, PlayerCore::kCaption);
    EXPECT_TRUE(shown.fileModeControls);
    EXPECT_TRUE(shown.modeButtonShown);
    EXPECT_FALSE(shown.selectorShown);
}

// Every command that needs the device, each pressed as often as a user might press its key.
void pressEveryDeviceCommand(PlayerCore& core, int times) {
    for (int i = 0; i < times; ++i) {
        core.playPause(); // P
        core.pausePressed();
        core.playOrResume();
        core.rewind();      // [
        core.fastForward(); // ]
        core.previousTrack();
        core.nextTrack();
        core.stop();
        core.eject(); // Ctrl+S
        core.seekToBar(100, 231);
        core.seekInTrack(1000);
    }
}

// The desktop opens a file that fails while the disc plays with its track in the title: nothing is
// open, and the player shows file mode with no file, as right after the switch, with only Open
// File and M to press. The keys that need a device do nothing until a file opens.
TEST_F(CoreOpenMedia, AFileTheDesktopFailsToOpenLeavesFileModeWithNoFileShown) {
    store("ShowInfo", "1");
    PlayerCore& core = startWith(false);
    core.playPause();
    second();
    second();
    ASSERT_EQ(shown().title.left(9), "Track [1]");
    ASSERT_EQ(shown().lamp, LampColour::Playing);
    core.open("/music/missing.wav", OpenRequest::fromTheDesktop());
    EXPECT_EQ(dialogs.desktopErrors, QStringList({"Cannot open the file"}));
    ASSERT_FALSE(PlayerCoreTestAccess::mediaPlayer(core).isOpen());
    EXPECT_FALSE(core.inCdMode());
    expectNoFileShown(shown());
    for (TransportButton button : kTransportButtons) {
        EXPECT_EQ(shown().isEnabled(button), button == TransportButton::Eject)
            << static_cast<int>(button);
    }
    const PlayerDisplay afterTheFailure = shown();

    pressEveryDeviceCommand(core, 20);
    PlayerCoreTestAccess::fileProgressTick(core);
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("; ").toStdString();
    EXPECT_EQ(dialogs.desktopErrors.size(), 1);
    EXPECT_TRUE(shown() == afterTheFailure);
    EXPECT_FALSE(PlayerCoreTestAccess::mediaPlayer(core).isOpen());

    // A file that opens makes the keys work again; M goes back to the disc.
    core.open(kWave, OpenRequest::byName());
    core.playPause();
    EXPECT_EQ(file->mode, 2);
    core.switchMode();
    tick();
    EXPECT_EQ(shown().trackCount, "4 Tracks");
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("; ").toStdString();
}

// A file that fails before the player wrote any title leaves the program start's title.
TEST_F(CoreOpenMedia, AFileThatFailsBeforeAnyTitleLeavesTheStartTitle) {
    PlayerCore& core = start();
    core.open("/music/missing.wav", OpenRequest::byName());
    EXPECT_EQ(dialogs.errors, QStringList({"Cannot open the file"}));
    EXPECT_EQ(shown().title, "");
    EXPECT_EQ(shown().trackCount, "File Mode");
}

// A file that fails in place of a playing one: the buttons and the progress timer keep their
// state, but what plays is gone from the display, and the enabled buttons do nothing.
TEST_F(CoreOpenMedia, AFileThatFailsInPlaceOfAPlayingFileShowsNoFile) {
    store("ShowInfo", "1");
    PlayerCore& core = startWith(false);
    core.open(kWave, OpenRequest::fromTheDesktop());
    for (int i = 0; i < 3; ++i) {
        file->advance(1000);
        PlayerCoreTestAccess::fileProgressTick(core);
    }
    ASSERT_TRUE(shown().trackLine.endsWith('%'));
    ASSERT_GT(shown().bar, 0);
    ASSERT_EQ(shown().lamp, LampColour::Playing);
    core.open("/music/missing.wav", OpenRequest::byName());
    EXPECT_EQ(dialogs.errors, QStringList({"Cannot open the file"}));
    expectNoFileShown(shown());
    EXPECT_TRUE(shown().isEnabled(TransportButton::Play));
    EXPECT_TRUE(shown().isEnabled(TransportButton::Pause));
    EXPECT_TRUE(shown().isEnabled(TransportButton::Stop));
    EXPECT_TRUE(PlayerCoreTestAccess::fileProgressRunning(core));
    pressEveryDeviceCommand(core, 20);
    PlayerCoreTestAccess::fileProgressTick(core);
    expectNoFileShown(shown());
    EXPECT_EQ(dialogs.errors.size(), 1);
}

// The desktop's open plays what it opens, whatever auto-play says; each medium is a new one.
TEST_F(CoreOpenMedia, TheDesktopsOpenPlaysTheFileAndCountsTheMedium) {
    PlayerCore& core = startWith(false);
    const std::uint32_t before = core.mediumNumber();
    core.open(kWave, OpenRequest::fromTheDesktop());
    EXPECT_EQ(file->mode, 2);
    EXPECT_TRUE(PlayerCoreTestAccess::isPlaying(core));
    EXPECT_EQ(shown().lamp, LampColour::Playing);
    const std::uint32_t first = core.mediumNumber();
    EXPECT_NE(first, before);
    core.open(kWave, OpenRequest::fromTheDesktop());
    EXPECT_NE(core.mediumNumber(), first);
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("; ").toStdString();
    // Its failures go to the desktop's one box; the window's own still get theirs.
    core.open("/music/missing.wav", OpenRequest::fromTheDesktop());
    EXPECT_EQ(dialogs.desktopErrors, QStringList({"Cannot open the file"}));
    EXPECT_TRUE(dialogs.errors.isEmpty());
    core.open("/music/missing.wav", OpenRequest::byName());
    EXPECT_EQ(dialogs.errors, QStringList({"Cannot open the file"}));
    EXPECT_EQ(dialogs.desktopErrors.size(), 1);
}

// A later start of the program hands over what its command line named, a disc or a file: it
// opens as that command line would open it (played only with auto-play), and what fails goes to
// the box the desktop's commands share.
TEST_F(CoreOpenMedia, WhatALaterStartHandsOverOpensAsItsCommandLineWould) {
    devices->heldDiscs.insert("/discs/held.cue");
    devices->discs["/discs/held.cue"] = std::make_shared<FakeDisc>();
    PlayerCore& core = startWith(false);
    core.open(kWave, OpenRequest::handedOver(NamedMedia::File));
    EXPECT_FALSE(core.inCdMode());
    EXPECT_EQ(shown().trackCount, "File Mode");
    EXPECT_EQ(PlayerCoreTestAccess::mediaPlayer(core).fileName(), kWave.toStdString());
    EXPECT_FALSE(PlayerCoreTestAccess::isPlaying(core));
    core.open(kLive, OpenRequest::handedOver(NamedMedia::Disc));
    tick();
    expectLiveDiscShown(core);
    EXPECT_EQ(live->mode, 1);
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("; ").toStdString();
    EXPECT_TRUE(dialogs.desktopErrors.isEmpty());

    core.open("/music/missing.wav", OpenRequest::handedOver(NamedMedia::File));
    core.open("/discs/held.cue", OpenRequest::handedOver(NamedMedia::Disc));
    EXPECT_EQ(dialogs.desktopErrors,
              QStringList({"Cannot open the file", "The disc image is in use by another player"}));
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

TEST_F(CoreOpenMedia, ADiscHeldByAnotherPlayerIsReportedAndTheDiscThatWasInComesBack) {
    devices->heldDiscs.insert(kLive.toStdString());
    PlayerCore& core = startWith(false);
    core.nextTrack();
    tick();
    core.open(kLive, OpenRequest::byName());
    EXPECT_EQ(dialogs.errors, QStringList({"The disc image is in use by another player"}));
    // The disc that was in was opened again; the tick shows it afresh.
    tick();
    EXPECT_TRUE(core.inCdMode());
    EXPECT_EQ(shown().trackCount, "4 Tracks");
    EXPECT_EQ(shown().selectorItems.size(), 4);
    EXPECT_EQ(core.currentTrack(), 1);
    EXPECT_EQ(dialogs.errors.size(), 1);
}

TEST_F(CoreOpenMedia, ADiscHeldByAnotherPlayerLeavesTheFilePlaying) {
    devices->heldDiscs.insert(kLive.toStdString());
    PlayerCore& core = startWith(true);
    core.switchMode();
    core.open(kWave, OpenRequest::byName());
    core.open(kLive, OpenRequest::byName());
    EXPECT_EQ(dialogs.errors, QStringList({"The disc image is in use by another player"}));
    EXPECT_FALSE(core.inCdMode());
    EXPECT_EQ(PlayerCoreTestAccess::mediaPlayer(core).fileName(), kWave.toStdString());
    EXPECT_EQ(file->mode, 2);
    EXPECT_TRUE(PlayerCoreTestAccess::fileProgressRunning(core));
    file->advance(3000);
    PlayerCoreTestAccess::fileProgressTick(core);
    EXPECT_EQ(core.positionInTrackMs(), 3000);
    EXPECT_EQ(shown().bar, 15);
}

TEST_F(CoreOpenMedia, ADiscWhileTheDriveIsInUseEndsTheWaitAsStartUpWould) {
    devices->driveBusy = true;
    store("AutoPlay", "1");
    PlayerCore& core = start();
    ASSERT_TRUE(PlayerCoreTestAccess::retryRunning(core));
    ASSERT_EQ(shown().time, "Drive in use");
    core.open(kLive, OpenRequest::byName());
    EXPECT_FALSE(PlayerCoreTestAccess::retryRunning(core));
    EXPECT_TRUE(shown().modeButtonShown);
    tick();
    expectLiveDiscShown(core);
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("; ").toStdString();
}

// A file while start-up still waits for the drive: refused with a message, and the wait goes on
// alone, so only one timer writes the display.
TEST_F(CoreOpenMedia, AFileWhileTheDriveIsInUseIsRefusedAndTheWaitGoesOn) {
    devices->driveBusy = true;
    PlayerCore& core = start();
    ASSERT_EQ(shown().time, "Drive in use");
    core.open(kWave, OpenRequest::byName());
    EXPECT_EQ(dialogs.errors,
              QStringList({"The CD drive is still in use by another program; open the file "
                           "again once it is free"}));
    EXPECT_TRUE(file->calls.empty());
    EXPECT_TRUE(PlayerCoreTestAccess::retryRunning(core));
    EXPECT_FALSE(PlayerCoreTestAccess::fileProgressRunning(core));
    EXPECT_TRUE(PlayerCoreTestAccess::mediaPlayer(core).fileName().empty());
}

} // namespace
