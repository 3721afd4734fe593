// SPDX-License-Identifier: GPL-3.0-or-later
// Front ends of the player core as peers: every subscribed view is told the same, each hears once
// that a command or tick has ended, a view that unsubscribes is told nothing more while the others
// go on; and the Pause and Eject buttons mean what the mode says for whoever presses them.
#include "support/core_fixture.h"

namespace {

// A front end that counts the ends of commands and ticks, and reads the time label's text.
class CountingView : public PlayerView {
public:
    void playerUpdated(const PlayerDisplay& display) override {
        ++updates;
        time = display.time;
    }

    QString time;
    int updates = 0;
};

class CoreFrontEnds : public CoreWithDiscAndFile {};

TEST_F(CoreFrontEnds, EveryViewIsToldAndHearsOnceWhenACommandOrTickEnds) {
    CountingView first;
    CountingView second;
    PlayerCore& core = start();
    core.subscribe(first);
    core.subscribe(second);
    tick();
    EXPECT_EQ(second.updates, 1) << "one tick";
    EXPECT_EQ(first.updates, 1);
    EXPECT_EQ(second.time, shown().time);
    EXPECT_EQ(second.time, "0:00");

    core.nextTrack();
    EXPECT_EQ(second.updates, 2) << "one command";
    // A command that runs another (a file named by a front end opens in file mode) is one.
    core.open(kWave, OpenRequest::byName());
    EXPECT_EQ(second.updates, 3);
    EXPECT_EQ(second.time, shown().time);
    EXPECT_EQ(second.time, "");

    core.unsubscribe(second);
    PlayerCoreTestAccess::fileProgressTick(core);
    core.switchMode();
    EXPECT_EQ(second.updates, 3) << "nothing after it unsubscribed";
    EXPECT_EQ(second.time, "");
    EXPECT_EQ(first.updates, 5) << "the other view goes on being told";
    EXPECT_EQ(first.time, shown().time);
    tick();
    EXPECT_EQ(shown().trackCount, "4 Tracks");
}

TEST_F(CoreFrontEnds, PauseAndEjectMeanWhatTheModeSays) {
    PlayerCore& core = start();
    tick();

    // CD mode: Pause plays and pauses the disc, Eject opens the tray.
    core.playPause();
    second();
    EXPECT_EQ(core.mode(), DeviceMode::Playing);
    core.pausePressed();
    second();
    EXPECT_EQ(core.mode(), DeviceMode::Paused);
    EXPECT_EQ(shown().lamp, LampColour::Paused);
    core.ejectPressed();
    EXPECT_EQ(shown().time, "No Disk");
    EXPECT_TRUE(dialogs.fileRequests.empty()) << "no file asked for in CD mode";

    // File mode: Eject asks for a file, Pause pauses and resumes it.
    core.switchMode();
    dialogs.files.push_back(kWave);
    core.ejectPressed();
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(dialogs.fileRequests.back().title, "Open File");
    EXPECT_EQ(core.currentFile(), kWave);
    core.pausePressed();
    PlayerCoreTestAccess::fileProgressTick(core);
    ASSERT_EQ(core.mode(), DeviceMode::Playing);
    core.pausePressed();
    PlayerCoreTestAccess::fileProgressTick(core);
    EXPECT_EQ(core.mode(), DeviceMode::Paused);
    EXPECT_EQ(shown().lamp, LampColour::Paused);
    core.pausePressed();
    PlayerCoreTestAccess::fileProgressTick(core);
    EXPECT_EQ(core.mode(), DeviceMode::Playing);
    EXPECT_EQ(shown().lamp, LampColour::Playing);
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("; ").toStdString();
}

} // namespace
