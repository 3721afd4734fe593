// Start-up of the main window: the stored settings, the drive held by another program, the
// shortcuts and the error box.
#include "platform/ui/app_title.h"
#include "platform/ui/error_box.h"
#include "platform/ui/hints.h"
#include "support/form_fixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>

namespace {

class StartupTest : public FormFixture {
protected:
    void SetUp() override {
        FormFixture::SetUp();
        disc().tracks = FakeDisc::audioDisc({60000, 30000, 90000});
        aux->volumes[5] = 0x8000'4000; // left 0x4000, right 0x8000
    }
};

TEST_F(StartupTest, AFreshUserGetsEveryDefault) {
    TForm1& f = makeForm();
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
    EXPECT_EQ(f.TrackInfo->text(), "Wait");
    EXPECT_EQ(f.Time->text(), "Loading...");
    EXPECT_FALSE(f.ModeBtn->isHidden());
    EXPECT_TRUE(f.Timer1->isActive());
    EXPECT_FALSE(f.Timer3->isActive());
    EXPECT_TRUE(f.ps.FirstPoll);
    EXPECT_TRUE(f.ps.TrackDirty);
    EXPECT_EQ(f.ps.TimeView, 1);
    EXPECT_TRUE(f.ps.CdMode);
    EXPECT_EQ(f.MediaPlayer1.timeFormat(), TimeFormat::Milliseconds);
    EXPECT_EQ(f.ps.SkinPath, "");
    EXPECT_FALSE(f.Image1->isEmpty()); // the built-in skin
    EXPECT_EQ(f.Image1->size(), QSize(233, 73));
    EXPECT_EQ(f.windowColor(), 0x989898u);
    EXPECT_EQ(f.ComboBox1->brushColor(), colorFromValue(0x989898));
    EXPECT_TRUE(hints::shown(f.PlayButton));
    EXPECT_EQ(f.ps.SeekSecs, 20);
    EXPECT_EQ(f.ps.AuxDevice, 5);
    EXPECT_FALSE(f.ps.AutoPlayOn);
    EXPECT_FALSE(f.ps.ShowInfoOn);
    EXPECT_FALSE(f.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(f.TrackBar1->value(), (0x4000 + 0x8000) / 2);
    EXPECT_TRUE(aux->sets.empty()); // start-up never changes the volume
    EXPECT_EQ(f.Shape1->brushColor(), colorFromValue(clNavy));
    // The wait choice was used up by nothing yet: the next waiting command goes out without it.
    f.MediaPlayer1.seekTo(2000);
    EXPECT_EQ(disc().calls.back(), "seek 2000 nowait");
}

TEST_F(StartupTest, StoredStepLengthsReadAsTheStoreReadsIntegers) {
    const std::pair<const char*, int> cases[] = {
        {"0x1E", 30}, {"$1E", 30}, {"abc", 20}, {"", 20}, {"20 x", 20}, {"300", 44}, {"7", 7},
    };
    for (const auto& [text, seconds] : cases) {
        storeRaw("Secunde", QString::fromUtf8(text));
        EXPECT_EQ(makeForm().ps.SeekSecs, seconds) << text;
    }
}

TEST_F(StartupTest, StoredSkinValues) {
    // "nil" removes the picture; empty keeps the built-in one; anything else is a file name.
    storeRaw("Skin", "nil");
    EXPECT_TRUE(makeForm().Image1->isEmpty());
    storeRaw("Skin", "");
    EXPECT_FALSE(makeForm().Image1->isEmpty());
    EXPECT_TRUE(errors.isEmpty());
    storeRaw("Skin", "NIL");
    makeForm();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0], "Unknown picture file extension (.)");
}

TEST_F(StartupTest, AMissingSkinIsReportedAndTheRestStillApplies) {
    storeRaw("Skin", "/nowhere/moved.bmp");
    storeRaw("Secunde", "5");
    storeRaw("AutoPlay", "1");
    storeRaw("ShowInfo", "1");
    storeRaw("Color", "255");
    TForm1& f = makeForm();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0], "Cannot open file /nowhere/moved.bmp.");
    EXPECT_EQ(errorCaptions[0], "Tonalia");
    EXPECT_FALSE(f.Image1->isEmpty()); // the built-in picture stays
    EXPECT_EQ(f.ps.SeekSecs, 5);
    EXPECT_TRUE(f.ps.AutoPlayOn);
    EXPECT_TRUE(f.ps.ShowInfoOn);
    EXPECT_EQ(f.windowColor(), 255u);
    EXPECT_EQ(storedRaw("Skin"), "/nowhere/moved.bmp"); // nothing is lost
}

TEST_F(StartupTest, BlackWindowKeepsTheSelectorColour) {
    storeRaw("Color", "0");
    TForm1& f = makeForm();
    EXPECT_EQ(f.windowColor(), 0u);
    EXPECT_EQ(f.client->palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_EQ(f.ProgressBar1->palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_NE(f.ComboBox1->brushColor(), QColor(Qt::black));
}

TEST_F(StartupTest, ToolTipsOffSilencesTwelveControlsOnly) {
    storeRaw("ToolTips", "0");
    TForm1& f = makeForm();
    for (QWidget* control : f.hintedControls()) {
        EXPECT_FALSE(hints::shown(control));
        EXPECT_TRUE(control->toolTip().isEmpty());
    }
    EXPECT_EQ(f.ModeBtn->toolTip(), "Change Mode");
    EXPECT_EQ(f.TrackBar1->toolTip(), "Drag slider to change volume");
}

TEST_F(StartupTest, StayOnTopAndAnotherSoundSource) {
    storeRaw("StayOnTop", "1");
    storeRaw("SoundSource", "2");
    aux->volumes[2] = 0xFFFF'0000;
    TForm1& f = makeForm();
    EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(f.ps.AuxDevice, 2);
    EXPECT_EQ(f.TrackBar1->value(), 0xFFFF / 2);
}

TEST_F(StartupTest, AValueThatIsNotTextStopsStartUpAtItsRead) {
    storeRaw("AutoPlay", "@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x1)");
    storeRaw("Secunde", "9");
    storeRaw("SoundSource", "3");
    storeRaw("ShowInfo", "1");
    TForm1& f = makeForm();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0], "Invalid data type for 'AutoPlay'");
    // The values before it were read, the ones after it were not.
    EXPECT_EQ(f.ps.SeekSecs, 9);
    EXPECT_EQ(f.ps.AuxDevice, 3);
    EXPECT_FALSE(f.ps.ShowInfoOn);
    EXPECT_TRUE(f.Timer1->isActive()); // the monitor runs regardless
}

TEST_F(StartupTest, TheDriveHeldThenReleased) {
    devices->driveBusy = true;
    TForm1& f = makeForm();
    EXPECT_EQ(f.TrackInfo->text(), "Wait");
    EXPECT_EQ(f.Time->text(), "Drive in use");
    EXPECT_TRUE(f.ModeBtn->isHidden());
    EXPECT_FALSE(f.Timer1->isActive());
    EXPECT_TRUE(f.Timer3->isActive());
    EXPECT_FALSE(f.PlayButton->isEnabled());
    EXPECT_FALSE(f.EjectButton->isEnabled());
    EXPECT_EQ(f.ps.SeekSecs, 0); // nothing applied yet
    EXPECT_TRUE(errors.isEmpty());

    f.Timer3Timer();
    EXPECT_EQ(f.Time->text(), "Drive in use");
    devices->driveBusy = false;
    f.Timer3Timer();
    EXPECT_EQ(f.Time->text(), "Loading...");
    EXPECT_FALSE(f.ModeBtn->isHidden());
    EXPECT_FALSE(f.Timer3->isActive());
    EXPECT_TRUE(f.Timer1->isActive());
    EXPECT_EQ(f.ps.SeekSecs, 20);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(StartupTest, TheRetryTimerBringsTheWindowUpOnItsOwn) {
    devices->driveBusy = true;
    TForm1& f = makeForm();
    devices->driveBusy = false;
    QElapsedTimer waited;
    waited.start();
    while (f.Timer3->isActive() && waited.elapsed() < 10000) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    EXPECT_FALSE(f.Timer3->isActive());
    EXPECT_FALSE(f.ModeBtn->isHidden());
}

TEST_F(StartupTest, ShortcutsReachTheirHandlersWithTheButtonsDisabled) {
    TForm1& f = makeForm();
    f.butoane_dez();
    f.ps.Mode = 1;
    f.ps.CurTrack = 1;
    disc().clearCalls();
    pressKey(Qt::Key_P);
    EXPECT_EQ(disc().calls, (std::vector<std::string>{"play"}));
    // Shift is ignored: Shift+S is S, and "{" is the "[" key.
    pressKey(Qt::Key_S, Qt::ShiftModifier);
    EXPECT_EQ(disc().calls[1], "stop");
    EXPECT_EQ(f.Shape1->brushColor(), colorFromValue(clNavy));
    f.ps.SeekSecs = 1;
    disc().positionMs = 10000;
    disc().clearCalls();
    pressKey(Qt::Key_BraceLeft, Qt::ShiftModifier);
    EXPECT_EQ(disc().calls, (std::vector<std::string>{"seek 9000"}));
    // Ctrl+S is Eject, not Stop.
    pressKey(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(f.ps.DoorOpen);
    EXPECT_EQ(disc().mode, 6);
}

TEST_F(StartupTest, ShortcutsDoNothingInAnotherWindow) {
    TForm1& f = makeForm();
    f.ps.Mode = 1;
    QWidget other;
    disc().clearCalls();
    pressKey(Qt::Key_P, Qt::NoModifier, &other);
    EXPECT_TRUE(disc().calls.empty());
}

TEST_F(StartupTest, AKeyWhileTheDriveIsInUseShowsTheDeviceError) {
    devices->driveBusy = true;
    makeForm();
    pressKey(Qt::Key_S);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0], "No MCI device open.");
    app_title::set("Track [2] 0:10   5%");
    pressKey(Qt::Key_S);
    EXPECT_EQ(errorCaptions.last(), "Track [2] 0:10   5%");
}

TEST(ErrorBoxText, FullStopOnlyAfterCharactersThatSortAfterIt) {
    EXPECT_EQ(error_box::messageText("Drive in use"), "Drive in use.");
    EXPECT_EQ(error_box::messageText("Done."), "Done.");
    EXPECT_EQ(error_box::messageText("Unknown picture file extension (.jpg)"),
              "Unknown picture file extension (.jpg)");
    EXPECT_EQ(error_box::messageText("ends with a dash -"), "ends with a dash -");
    EXPECT_EQ(error_box::messageText("slash/"), "slash/.");
    EXPECT_EQ(error_box::messageText(""), "");
}

TEST_F(StartupTest, TheLampAndCtrlMMinimise) {
    TForm1& f = makeForm();
    f.show();
    f.Shape1MouseDown();
    EXPECT_TRUE(f.windowState() & Qt::WindowMinimized);
    f.showNormal();
    pressKey(Qt::Key_M, Qt::ControlModifier);
    EXPECT_TRUE(f.windowState() & Qt::WindowMinimized);
}

TEST_F(StartupTest, ControlsStandAtTheirPlaces) {
    TForm1& f = makeForm();
    const std::pair<QWidget*, QRect> places[] = {
        {f.PlayButton, {0, 0, 60, 24}},      {f.PauseButton, {59, 0, 30, 26}},
        {f.StopButton, {89, 0, 30, 24}},     {f.EjectButton, {117, 0, 30, 24}},
        {f.RewButton, {0, 24, 30, 24}},      {f.FfwdButton, {30, 24, 30, 24}},
        {f.PrTrackButton, {87, 24, 30, 24}}, {f.NxtTrackButton, {117, 24, 30, 24}},
        {f.ModeBtn, {59, 24, 30, 24}},       {f.Shape1, {224, 40, 6, 6}},
        {f.ProgressBar1, {0, 49, 231, 8}},   {f.ComboBox1, {188, 3, 42, 19}},
        {f.TrackBar1, {70, 58, 73, 20}},
    };
    for (const auto& [control, place] : places) {
        EXPECT_EQ(control->geometry(), place) << control->toolTip().toStdString();
    }
    EXPECT_EQ(f.client->size(), QSize(231, 72));
    EXPECT_EQ(f.pos(), QPoint(284, 185));
    EXPECT_EQ(f.captionBar->caption(), "Tonalia 3.0");
    EXPECT_EQ(f.windowTitle(), "Tonalia");
    // Fourteen menu items, five of them shown.
    ASSERT_EQ(f.menuItems.size(), 14u);
    int shown = 0;
    for (QAction* item : f.menuItems) {
        shown += item->isVisible() ? 1 : 0;
    }
    EXPECT_EQ(shown, 5);
}

} // namespace
