// SPDX-License-Identifier: GPL-3.0-or-later
// Seeking to a place in the current track, as the desktop's media controls ask: on a disc and in
// a file, stopped or playing, and the tick after it showing the new place.
#include "support/core_fixture.h"

namespace {

using CoreSeekInTrack = CoreWithDiscAndFile;

TEST_F(CoreSeekInTrack, OnADiscStoppedOrPlaying) {
    PlayerCore& core = start();
    tick();
    core.nextTrack(); // track 2, from 62000
    tick();
    disc().clearCalls();

    core.seekInTrack(10000);
    EXPECT_EQ(disc().calls, (Calls{"seek 72000"}));
    EXPECT_EQ(disc().mode, 1);
    tick();
    EXPECT_EQ(shown().time, "0:10");
    EXPECT_EQ(core.positionInTrackMs(), 10000);
    EXPECT_EQ(shown().bar, 33);
    tick(); // and it stays there
    EXPECT_EQ(shown().time, "0:10");
    EXPECT_EQ(core.positionInTrackMs(), 10000);

    core.playPause();
    second();
    disc().clearCalls();
    core.seekInTrack(25000);
    EXPECT_EQ(disc().calls, (Calls{"pause", "seek 87000", "play"}));
    second();
    EXPECT_EQ(shown().time, "0:26");
    EXPECT_EQ(core.currentTrack(), 2);
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("; ").toStdString();
}

TEST_F(CoreSeekInTrack, InAFileStoppedOrPlaying) {
    PlayerCore& core = start();
    tick();
    core.pickTrack(2); // the disc was on track 3 when the mode changed
    second();
    core.switchMode();
    core.open(kWave, OpenRequest::byName());
    PlayerCoreTestAccess::fileProgressTick(core);
    file->clearCalls();

    core.seekInTrack(5000);
    EXPECT_EQ(file->calls, (Calls{"seek 5000"}));
    PlayerCoreTestAccess::fileProgressTick(core); // file mode shows the place on the bar
    EXPECT_EQ(core.positionInTrackMs(), 5000);
    EXPECT_EQ(shown().bar, 25);

    core.pausePressed(); // a stopped file cannot resume, so it plays
    file->advance(1000);
    PlayerCoreTestAccess::fileProgressTick(core);
    file->clearCalls();
    core.seekInTrack(12000);
    EXPECT_EQ(file->calls, (Calls{"pause", "seek 12000", "play"}));
    EXPECT_EQ(file->mode, 2);
    file->advance(1000);
    PlayerCoreTestAccess::fileProgressTick(core);
    EXPECT_EQ(core.positionInTrackMs(), 13000);
    EXPECT_EQ(shown().bar, 65);
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("; ").toStdString();
}

// A press on the bar in file mode is a place in the file, whatever track the disc had been on.
TEST_F(CoreSeekInTrack, ByTheBarInAFile) {
    PlayerCore& core = start();
    tick();
    for (int disctrack : {0, 2}) {
        SCOPED_TRACE(disctrack);
        if (!core.inCdMode()) {
            core.switchMode();
            tick();
        }
        core.pickTrack(disctrack);
        second();
        core.switchMode();
        core.open(kWave, OpenRequest::byName());
        PlayerCoreTestAccess::fileProgressTick(core);
        file->clearCalls();
        core.seekToBar(50, 100);
        EXPECT_EQ(file->calls, (Calls{"seek 10000"}));
        PlayerCoreTestAccess::fileProgressTick(core);
        EXPECT_EQ(shown().bar, 50);
    }
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("; ").toStdString();
}

} // namespace
