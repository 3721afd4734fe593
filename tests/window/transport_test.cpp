// The transport commands: what each sends to the drive from each mode, and what it leaves.
#include "platform/ui/app_title.h"
#include "support/form_fixture.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

// Four tracks: starts 2000, 62000, 92000, 182000; the disc ends at 190000.
class TransportTest : public FormFixture {
protected:
    void SetUp() override {
        FormFixture::SetUp();
        disc().tracks = FakeDisc::audioDisc({60000, 30000, 90000, 8000});
        disc().positionMs = 2000;
        makeForm();
        form().core().discPollTick();
        // Start-up's one-shot "don't wait" is not what these cases are about.
        form().core().mediaPlayer().setWait(true);
    }

    // Puts the drive and the monitor's view of it in a state, as a tick would have left them.
    void arrange(std::uint8_t mode, std::int32_t position, std::uint8_t track) {
        disc().mode = mode;
        disc().positionMs = position;
        ps(form()).mode = static_cast<PlayerMode>(mode);
        ps(form()).currentTrack = track;
        ps(form()).trackDirty = false;
        ps(form()).onLastTrack = track == 4;
        ui().lamp->setBrushColor(colorFromValue(LampColour::Stopped));
        disc().clearCalls();
    }
    using Calls = std::vector<std::string>;
};

TEST_F(TransportTest, EachCommandFromEachMode) {
    using Handler = void (PlayerCore::*)();
    const struct {
        const char* name;
        Handler command;
        std::uint8_t mode;
        std::int32_t position;
        std::uint8_t track;
        Calls calls;
        LampColour lamp;
        std::uint8_t modeAfter;
    } rows[] = {
        {"play while playing pauses",
         &PlayerCore::playPause,
         2,
         70000,
         2,
         {"pause"},
         LampColour::Paused,
         5},
        {"play while stopped plays",
         &PlayerCore::playPause,
         1,
         70000,
         2,
         {"play"},
         LampColour::Playing,
         2},
        {"play while paused does nothing",
         &PlayerCore::playPause,
         5,
         70000,
         2,
         {},
         LampColour::Stopped,
         5},
        {"stop goes to the track's start",
         &PlayerCore::stop,
         2,
         70000,
         2,
         {"stop", "seek 62000"},
         LampColour::Stopped,
         1},
        {"rewind while playing",
         &PlayerCore::rewind,
         2,
         70000,
         2,
         {"pause", "seek 50000", "play"},
         LampColour::Stopped,
         2},
        {"rewind crosses a track start",
         &PlayerCore::rewind,
         2,
         63000,
         2,
         {"pause", "seek 43000", "play"},
         LampColour::Stopped,
         2},
        {"fast forward while paused resumes, moves, stays stopped",
         &PlayerCore::fastForward,
         5,
         10000,
         1,
         {"resume", "seek 30000"},
         LampColour::Stopped,
         1},
        {"fast forward while stopped",
         &PlayerCore::fastForward,
         1,
         10000,
         1,
         {"seek 30000"},
         LampColour::Stopped,
         1},
        {"previous on track 1 goes to the last",
         &PlayerCore::previousTrack,
         2,
         5000,
         1,
         {"pause", "seek 182000", "resume", "play"},
         LampColour::Stopped,
         2},
        {"previous with no track goes to the last",
         &PlayerCore::previousTrack,
         1,
         1000,
         0,
         {"seek 182000"},
         LampColour::Stopped,
         1},
        {"previous on track 3",
         &PlayerCore::previousTrack,
         1,
         100000,
         3,
         {"seek 62000"},
         LampColour::Stopped,
         1},
        {"next on the last goes to track 1",
         &PlayerCore::nextTrack,
         2,
         185000,
         4,
         {"pause", "seek 2000", "resume", "play"},
         LampColour::Stopped,
         2},
        {"next on track 2",
         &PlayerCore::nextTrack,
         1,
         70000,
         2,
         {"seek 92000"},
         LampColour::Stopped,
         1},
    };
    for (const auto& row : rows) {
        arrange(row.mode, row.position, row.track);
        ps(form()).stepSeconds = 20;
        (form().core().*row.command)();
        EXPECT_EQ(disc().calls, row.calls) << row.name;
        EXPECT_EQ(form().controls().lamp->brushColor(), colorFromValue(row.lamp)) << row.name;
        EXPECT_EQ(disc().mode, row.modeAfter) << row.name;
    }
}

TEST_F(TransportTest, TrackCommandsLeaveTheFlagsForTheMonitor) {
    MainWindow& f = form();
    arrange(1, 5000, 1);
    f.core().previousTrack();
    EXPECT_TRUE(ps(f).trackDirty);
    EXPECT_TRUE(ps(f).onLastTrack);
    EXPECT_EQ(ps(f).shownMinutes, 0);
    EXPECT_EQ(ps(f).shownSeconds, 0);

    arrange(1, 185000, 4);
    f.controls().positionBar->setPosition(80);
    f.core().nextTrack();
    EXPECT_TRUE(ps(f).trackDirty);
    EXPECT_FALSE(ps(f).onLastTrack);
    EXPECT_EQ(f.controls().positionBar->position(), 0);

    // The monitor shows the track the rewind stepped into.
    arrange(2, 63000, 2);
    ps(f).stepSeconds = 20;
    f.core().rewind();
    f.core().discPollTick();
    EXPECT_EQ(ps(f).currentTrack, 1);
    EXPECT_EQ(f.controls().trackSelector->currentIndex(), 0);
    EXPECT_EQ(f.controls().timeLabel->text(), "0:41");
}

TEST_F(TransportTest, EjectTwiceOpensThenCloses) {
    MainWindow& f = form();
    storeRaw("ShowInfo", "1");
    ps(f).showInfoInTitle = true;
    arrange(2, 70000, 2);
    f.core().eject();
    EXPECT_EQ(disc().calls, (Calls{"open door"}));
    EXPECT_TRUE(ps(f).trayOpenedByUs);
    EXPECT_TRUE(ps(f).trackDirty);
    EXPECT_EQ(f.controls().timeLabel->text(), "No Disk");
    EXPECT_EQ(app_title::get(), "No Disk");
    EXPECT_EQ(f.controls().trackLine->text(), "----------");
    EXPECT_EQ(f.controls().trackSelector->count(), 0);
    EXPECT_EQ(f.controls().positionBar->position(), 0);
    EXPECT_TRUE(f.controls().ejectButton->isEnabled());
    EXPECT_EQ(disc().mode, 6);

    disc().clearCalls();
    f.core().eject();
    EXPECT_EQ(disc().calls, (Calls{"close door"}));
    EXPECT_FALSE(ps(f).trayOpenedByUs);
    EXPECT_EQ(disc().mode, 1);
}

TEST_F(TransportTest, ATrayOpenedByHandIsEjectedAgainNotClosed) {
    MainWindow& f = form();
    arrange(6, 0, 0);
    f.core().eject();
    EXPECT_EQ(disc().calls, (Calls{"open door"}));
}

TEST_F(TransportTest, PickingATrackInTheSelector) {
    MainWindow& f = form();
    arrange(2, 70000, 2);
    f.controls().trackSelector->setCurrentIndex(1); // the current track: nothing
    f.core().pickTrack(ui().trackSelector->currentIndex());
    EXPECT_TRUE(disc().calls.empty());
    f.controls().trackSelector->setCurrentIndex(2);
    f.core().pickTrack(ui().trackSelector->currentIndex());
    EXPECT_EQ(disc().calls, (Calls{"stop", "seek 92000", "play"}));
    EXPECT_TRUE(ps(f).trackDirty);
}

TEST_F(TransportTest, ClickingTheBarSeeksWithinTheTrack) {
    // Track 2 is 30000 ms long; the bar is 231 pixels wide.
    const std::pair<int, std::int32_t> clicks[] = {
        {0, 62000}, {115, 62000 + 14935}, {230, 62000 + 29870}};
    for (const auto& [x, target] : clicks) {
        arrange(1, 70000, 2);
        form().core().seekToBar(x, ui().positionBar->width());
        EXPECT_EQ(disc().calls, (Calls{"seek " + std::to_string(target)})) << x;
        EXPECT_EQ(disc().mode, 1);

        arrange(2, 70000, 2);
        ps(form()).mode = PlayerMode::Stopped; // seek asks the drive, not the stored mode
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(x, 4), QPointF(x, 4), Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(form().controls().positionBar, &press);
        EXPECT_EQ(disc().calls, (Calls{"pause", "seek " + std::to_string(target), "play"})) << x;
        EXPECT_EQ(disc().mode, 2);
    }
}

TEST_F(TransportTest, TheTimeLabelSwitchesBetweenElapsedAndRemaining) {
    MainWindow& f = form();
    EXPECT_EQ(ps(f).timeView, 1);
    f.core().toggleTimeView();
    EXPECT_EQ(ps(f).timeView, 0);
    f.core().toggleTimeView();
    EXPECT_EQ(ps(f).timeView, 1);
    ps(f).timeView = 7; // any other value counts down, and a click goes back to counting up
    f.core().toggleTimeView();
    EXPECT_EQ(ps(f).timeView, 1);
}

TEST_F(TransportTest, KeysAsKeys) {
    const struct {
        int key;
        std::uint8_t track;
        Calls calls;
    } keys[] = {
        {Qt::Key_Period, 2, {"seek 92000"}},
        {Qt::Key_Comma, 2, {"seek 2000"}},
        {Qt::Key_BracketRight, 2, {"seek 90000"}},
        {Qt::Key_Greater, 1, {"seek 62000"}}, // Shift+"." is "."
    };
    for (const auto& k : keys) {
        arrange(1, 70000, k.track);
        ps(form()).stepSeconds = 20;
        pressKey(k.key, k.key == Qt::Key_Greater ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_EQ(disc().calls, k.calls) << k.key;
    }
}

} // namespace
