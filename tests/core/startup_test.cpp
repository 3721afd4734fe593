// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the player core: the stored settings as the view is told them, and the retry
// while another program holds the drive.
#include "support/core_fixture.h"

namespace {

class CoreStartup : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        disc().tracks = FakeDisc::audioDisc({60000, 30000, 90000});
        disc().positionMs = 2000;
        sound->volumes[5] = 0x8000'4000; // left 0x4000, right 0x8000
    }
};

TEST_F(CoreStartup, AFreshUserGetsEveryDefault) {
    PlayerCore& core = start();
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("; ").toStdString();
    EXPECT_EQ(shown().trackLine, "Wait");
    EXPECT_EQ(shown().time, "Loading...");
    EXPECT_TRUE(shown().modeButtonShown);
    EXPECT_TRUE(PlayerCoreTestAccess::discPollRunning(core));
    EXPECT_FALSE(PlayerCoreTestAccess::retryRunning(core));
    EXPECT_TRUE(core.inCdMode());
    EXPECT_FALSE(window.skin.has_value()); // the built-in skin stays
    EXPECT_EQ(shown().windowColour, 0x989898u);
    EXPECT_EQ(shown().brushColour, 0x989898u);
    EXPECT_TRUE(shown().hintsShown);
    EXPECT_FALSE(shown().stayOnTop);
    EXPECT_EQ(shown().volume, (0x4000 + 0x8000) / 2);
    EXPECT_EQ(core.volume(), (0x4000 + 0x8000) / 2);
    EXPECT_TRUE(sound->sets.empty()); // start-up never changes the volume
    EXPECT_EQ(PlayerCoreTestAccess::mediaPlayer(core).timeFormat(), TimeFormat::Milliseconds);
    EXPECT_TRUE(core.isEnabled(TransportButton::Play)); // as the window's buttons start
    // The first tick shows the disc; the step length is the default 20 s.
    tick();
    EXPECT_EQ(shown().trackCount, "3 Tracks");
    disc().clearCalls();
    PlayerCoreTestAccess::mediaPlayer(core).setWait(true);
    core.fastForward();
    EXPECT_EQ(disc().calls, (Calls{"seek 22000"}));
}

TEST_F(CoreStartup, EachStoredSettingReachesTheView) {
    const struct {
        const char* name;
        const char* value;
        void (*check)(const PlayerDisplay&, const FakeWindow&, const QStringList& errors);
    } cases[] = {
        {"Color", "0",
         [](const PlayerDisplay& d, const FakeWindow&, const QStringList&) {
             EXPECT_EQ(d.windowColour, 0u);
             EXPECT_FALSE(d.brushColour.has_value()); // the selector keeps its own colour
         }},
        {"Color", "255",
         [](const PlayerDisplay& d, const FakeWindow&, const QStringList&) {
             EXPECT_EQ(d.brushColour, 255u);
         }},
        {"ToolTips", "0",
         [](const PlayerDisplay& d, const FakeWindow&, const QStringList&) {
             EXPECT_FALSE(d.hintsShown);
         }},
        {"StayOnTop", "1",
         [](const PlayerDisplay& d, const FakeWindow&, const QStringList&) {
             EXPECT_TRUE(d.stayOnTop);
         }},
        {"Skin", "nil",
         [](const PlayerDisplay&, const FakeWindow& w, const QStringList&) {
             EXPECT_TRUE(w.skinCleared);
         }},
        {"Skin", "",
         [](const PlayerDisplay&, const FakeWindow& w, const QStringList& errors) {
             EXPECT_FALSE(w.skin.has_value());
             EXPECT_TRUE(errors.isEmpty());
         }},
        {"Skin", "NIL",
         [](const PlayerDisplay&, const FakeWindow& w, const QStringList& errors) {
             EXPECT_FALSE(w.skin.has_value());
             EXPECT_EQ(errors, QStringList{"Unknown picture file extension (.)"});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "=" + c.value);
        useFreshSettingsFolder();
        store(c.name, c.value);
        start();
        c.check(shown(), window, dialogs.errors);
        dialogs.errors.clear();
    }
}

TEST_F(CoreStartup, TheStoredDeEmphasisReachesTheDrive) {
    const struct {
        const char* value; // nullptr: not stored
        bool on;
    } cases[] = {{nullptr, true}, {"0", false}, {"1", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value != nullptr ? c.value : "not stored");
        useFreshSettingsFolder();
        if (c.value != nullptr) {
            store("DeEmphasis", c.value);
        }
        disc().deEmphasis.reset();
        start();
        EXPECT_EQ(disc().deEmphasis, c.on);
    }
}

TEST_F(CoreStartup, AMissingSkinIsReportedAndTheRestStillApplies) {
    store("Skin", "/nowhere/moved.bmp");
    store("Secunde", "5");
    store("AutoPlay", "1");
    store("ShowInfo", "1");
    store("Color", "255");
    PlayerCore& core = start();
    EXPECT_EQ(dialogs.errors, QStringList{"Cannot open file /nowhere/moved.bmp"});
    EXPECT_FALSE(window.skin.has_value());
    EXPECT_EQ(shown().windowColour, 255u);
    EXPECT_EQ(state().stepSeconds, 5);
    EXPECT_TRUE(state().autoPlay);
    EXPECT_TRUE(state().showInfoInTitle);
    EXPECT_EQ(core.windowColour(), 255u);
    EXPECT_EQ(stored("Skin"), "/nowhere/moved.bmp"); // nothing is lost
}

TEST_F(CoreStartup, AValueThatIsNotTextStopsStartUpAtItsRead) {
    store("AutoPlay", "@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x1)");
    store("Secunde", "9");
    store("ShowInfo", "1");
    store("StayOnTop", "1");
    PlayerCore& core = start();
    EXPECT_EQ(dialogs.errors, QStringList{"Invalid data type for 'AutoPlay'"});
    EXPECT_EQ(state().stepSeconds, 9);     // read before it
    EXPECT_FALSE(state().showInfoInTitle); // not read after it
    EXPECT_FALSE(shown().stayOnTop);
    EXPECT_TRUE(PlayerCoreTestAccess::discPollRunning(core)); // the monitor runs regardless
}

TEST_F(CoreStartup, TheDriveHeldThenReleased) {
    devices->driveBusy = true;
    PlayerCore& core = start();
    EXPECT_EQ(shown().trackLine, "Wait");
    EXPECT_EQ(shown().time, "Drive in use");
    EXPECT_FALSE(shown().modeButtonShown);
    EXPECT_FALSE(PlayerCoreTestAccess::discPollRunning(core));
    EXPECT_TRUE(PlayerCoreTestAccess::retryRunning(core));
    for (TransportButton button : kTransportButtons) {
        EXPECT_FALSE(core.isEnabled(button));
        EXPECT_FALSE(shown().isEnabled(button));
    }
    EXPECT_FALSE(shown().brushColour.has_value()); // nothing applied yet
    EXPECT_TRUE(dialogs.errors.isEmpty());

    PlayerCoreTestAccess::retryTick(core);
    EXPECT_EQ(shown().time, "Drive in use");
    devices->driveBusy = false;
    PlayerCoreTestAccess::retryTick(core);
    EXPECT_EQ(shown().time, "Loading...");
    EXPECT_TRUE(shown().modeButtonShown);
    EXPECT_FALSE(PlayerCoreTestAccess::retryRunning(core));
    EXPECT_TRUE(PlayerCoreTestAccess::discPollRunning(core));
    EXPECT_EQ(shown().windowColour, 0x989898u);
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

TEST_F(CoreStartup, ACommandWithoutADeviceShowsTheDeviceError) {
    devices->driveBusy = true;
    PlayerCore& core = start();
    core.stop();
    core.nextTrack();
    EXPECT_EQ(dialogs.errors, (QStringList{"No MCI device open", "No MCI device open"}));
}

} // namespace
