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
        form().Timer1Timer();
        // Start-up's one-shot "don't wait" is not what these cases are about.
        form().MediaPlayer1.setWait(true);
    }

    // Puts the drive and the monitor's view of it in a state, as a tick would have left them.
    void arrange(std::uint8_t mode, std::int32_t position, std::uint8_t track) {
        disc().mode = mode;
        disc().positionMs = position;
        form().ps.Mode = mode;
        form().ps.CurTrack = track;
        form().ps.TrackDirty = false;
        form().ps.LastTrack = track == 4;
        form().setLamp(clNavy);
        disc().clearCalls();
    }
    using Calls = std::vector<std::string>;
};

TEST_F(TransportTest, EachCommandFromEachMode) {
    using Handler = void (TForm1::*)();
    const struct {
        const char* name;
        Handler command;
        std::uint8_t mode;
        std::int32_t position;
        std::uint8_t track;
        Calls calls;
        std::uint32_t lamp;
        std::uint8_t modeAfter;
    } rows[] = {
        {"play while playing pauses",
         &TForm1::PlayPauseButtonClick,
         2,
         70000,
         2,
         {"pause"},
         clYellow,
         5},
        {"play while stopped plays",
         &TForm1::PlayPauseButtonClick,
         1,
         70000,
         2,
         {"play"},
         clLime,
         2},
        {"play while paused does nothing",
         &TForm1::PlayPauseButtonClick,
         5,
         70000,
         2,
         {},
         clNavy,
         5},
        {"stop goes to the track's start",
         &TForm1::StopButtonClick,
         2,
         70000,
         2,
         {"stop", "seek 62000"},
         clNavy,
         1},
        {"rewind while playing",
         &TForm1::RewButtonClick,
         2,
         70000,
         2,
         {"pause", "seek 50000", "play"},
         clNavy,
         2},
        {"rewind crosses a track start",
         &TForm1::RewButtonClick,
         2,
         63000,
         2,
         {"pause", "seek 43000", "play"},
         clNavy,
         2},
        {"fast forward while paused resumes, moves, stays stopped",
         &TForm1::FfwdButtonClick,
         5,
         10000,
         1,
         {"resume", "seek 30000"},
         clNavy,
         1},
        {"fast forward while stopped",
         &TForm1::FfwdButtonClick,
         1,
         10000,
         1,
         {"seek 30000"},
         clNavy,
         1},
        {"previous on track 1 goes to the last",
         &TForm1::PrTrackButtonClick,
         2,
         5000,
         1,
         {"pause", "seek 182000", "resume", "play"},
         clNavy,
         2},
        {"previous with no track goes to the last",
         &TForm1::PrTrackButtonClick,
         1,
         1000,
         0,
         {"seek 182000"},
         clNavy,
         1},
        {"previous on track 3",
         &TForm1::PrTrackButtonClick,
         1,
         100000,
         3,
         {"seek 62000"},
         clNavy,
         1},
        {"next on the last goes to track 1",
         &TForm1::NxtTrackButtonClick,
         2,
         185000,
         4,
         {"pause", "seek 2000", "resume", "play"},
         clNavy,
         2},
        {"next on track 2", &TForm1::NxtTrackButtonClick, 1, 70000, 2, {"seek 92000"}, clNavy, 1},
    };
    for (const auto& row : rows) {
        arrange(row.mode, row.position, row.track);
        form().ps.SeekSecs = 20;
        (form().*row.command)();
        EXPECT_EQ(disc().calls, row.calls) << row.name;
        EXPECT_EQ(form().Shape1->brushColor(), colorFromValue(row.lamp)) << row.name;
        EXPECT_EQ(disc().mode, row.modeAfter) << row.name;
    }
}

TEST_F(TransportTest, TrackCommandsLeaveTheFlagsForTheMonitor) {
    TForm1& f = form();
    arrange(1, 5000, 1);
    f.PrTrackButtonClick();
    EXPECT_TRUE(f.ps.TrackDirty);
    EXPECT_TRUE(f.ps.LastTrack);
    EXPECT_EQ(f.ps.DispMin, 0);
    EXPECT_EQ(f.ps.DispSec, 0);

    arrange(1, 185000, 4);
    f.ProgressBar1->setPosition(80);
    f.NxtTrackButtonClick();
    EXPECT_TRUE(f.ps.TrackDirty);
    EXPECT_FALSE(f.ps.LastTrack);
    EXPECT_EQ(f.ProgressBar1->position(), 0);

    // The monitor shows the track the rewind stepped into.
    arrange(2, 63000, 2);
    f.ps.SeekSecs = 20;
    f.RewButtonClick();
    f.Timer1Timer();
    EXPECT_EQ(f.ps.CurTrack, 1);
    EXPECT_EQ(f.ComboBox1->currentIndex(), 0);
    EXPECT_EQ(f.Time->text(), "0:41");
}

TEST_F(TransportTest, EjectTwiceOpensThenCloses) {
    TForm1& f = form();
    storeRaw("ShowInfo", "1");
    f.ps.ShowInfoOn = true;
    arrange(2, 70000, 2);
    f.EjectButtonClick();
    EXPECT_EQ(disc().calls, (Calls{"open door"}));
    EXPECT_TRUE(f.ps.DoorOpen);
    EXPECT_TRUE(f.ps.TrackDirty);
    EXPECT_EQ(f.Time->text(), "No Disk");
    EXPECT_EQ(app_title::get(), "No Disk");
    EXPECT_EQ(f.TrackInfo->text(), "----------");
    EXPECT_EQ(f.ComboBox1->count(), 0);
    EXPECT_EQ(f.ProgressBar1->position(), 0);
    EXPECT_TRUE(f.EjectButton->isEnabled());
    EXPECT_EQ(disc().mode, 6);

    disc().clearCalls();
    f.EjectButtonClick();
    EXPECT_EQ(disc().calls, (Calls{"close door"}));
    EXPECT_FALSE(f.ps.DoorOpen);
    EXPECT_EQ(disc().mode, 1);
}

TEST_F(TransportTest, ATrayOpenedByHandIsEjectedAgainNotClosed) {
    TForm1& f = form();
    arrange(6, 0, 0);
    f.EjectButtonClick();
    EXPECT_EQ(disc().calls, (Calls{"open door"}));
}

TEST_F(TransportTest, PickingATrackInTheSelector) {
    TForm1& f = form();
    arrange(2, 70000, 2);
    f.ComboBox1->setCurrentIndex(1); // the current track: nothing
    f.ComboBox1Change();
    EXPECT_TRUE(disc().calls.empty());
    f.ComboBox1->setCurrentIndex(2);
    f.ComboBox1Change();
    EXPECT_EQ(disc().calls, (Calls{"stop", "seek 92000", "play"}));
    EXPECT_TRUE(f.ps.TrackDirty);
}

TEST_F(TransportTest, ClickingTheBarSeeksWithinTheTrack) {
    // Track 2 is 30000 ms long; the bar is 231 pixels wide.
    const std::pair<int, std::int32_t> clicks[] = {
        {0, 62000}, {115, 62000 + 14935}, {230, 62000 + 29870}};
    for (const auto& [x, target] : clicks) {
        arrange(1, 70000, 2);
        form().seek(x);
        EXPECT_EQ(disc().calls, (Calls{"seek " + std::to_string(target)})) << x;
        EXPECT_EQ(disc().mode, 1);

        arrange(2, 70000, 2);
        form().ps.Mode = 1; // seek asks the drive, not the stored mode
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(x, 4), QPointF(x, 4), Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(form().ProgressBar1, &press);
        EXPECT_EQ(disc().calls, (Calls{"pause", "seek " + std::to_string(target), "play"})) << x;
        EXPECT_EQ(disc().mode, 2);
    }
}

TEST_F(TransportTest, TheTimeLabelSwitchesBetweenElapsedAndRemaining) {
    TForm1& f = form();
    EXPECT_EQ(f.ps.TimeView, 1);
    f.TimeClick();
    EXPECT_EQ(f.ps.TimeView, 0);
    f.TimeClick();
    EXPECT_EQ(f.ps.TimeView, 1);
    f.ps.TimeView = 7; // any other value counts down, and a click goes back to counting up
    f.TimeClick();
    EXPECT_EQ(f.ps.TimeView, 1);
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
        form().ps.SeekSecs = 20;
        pressKey(k.key, k.key == Qt::Key_Greater ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_EQ(disc().calls, k.calls) << k.key;
    }
}

} // namespace
