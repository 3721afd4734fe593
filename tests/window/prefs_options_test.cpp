// The options dialog: its layout, filling it, OK in its seven steps, the reset of skin and
// colour, the hints as chosen, and stopping the CD when the window closes.
#include "platform/ui/app_title.h"
#include "platform/ui/error_box.h"
#include "platform/ui/hints.h"
#include "support/prefs_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

class OptionsTest : public PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        disc().tracks = FakeDisc::audioDisc({60000, 30000, 90000});
        aux->volumes[5] = 0x4000'4000;
    }

    void click(QWidget* target, const QPoint& at) {
        QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &release);
    }
};

TEST_F(OptionsTest, LayoutCaptionAndWindowKind) {
    TForm1& f = makeWindow();
    TOptionsForm& o = options();
    EXPECT_TRUE(o.isHidden()); // created hidden
    EXPECT_EQ(o.parentWidget(), &f);
    EXPECT_TRUE(o.isWindow());
    EXPECT_EQ(o.windowTitle(), "Options");
    EXPECT_EQ(o.size(), QSize(287, 237));
    EXPECT_EQ(o.pos(), QPoint(186, -11));
    const Qt::WindowFlags flags = o.windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(o.font().pixelSize(), 11);

    const std::pair<QWidget*, QRect> places[] = {
        {o.Bevel1, {8, 10, 265, 193}},    {o.CheckBox1, {16, 16, 121, 17}},
        {o.CheckBox3, {16, 32, 177, 17}}, {o.CheckBox4, {16, 48, 200, 17}},
        {o.CheckBox2, {16, 64, 177, 17}}, {o.CheckBox5, {16, 80, 177, 17}},
        {o.Edit1, {16, 104, 20, 21}},     {o.UpDown1, {36, 104, 15, 21}},
        {o.Edit2, {16, 128, 20, 21}},     {o.UpDown2, {36, 128, 15, 21}},
        {o.Label3, {64, 128, 200, 26}},   {o.Button1, {16, 168, 105, 25}},
        {o.OKButton, {104, 208, 73, 25}},
    };
    for (const auto& [control, place] : places) {
        EXPECT_EQ(control->geometry(), place) << control->metaObject()->className();
    }
    EXPECT_EQ(o.Label1->pos(), QPoint(64, 106));
    EXPECT_EQ(o.Label2->pos(), QPoint(127, 174));
    EXPECT_EQ(o.Label1->font().pixelSize(), 12);
    EXPECT_EQ(o.Label2->font().pixelSize(), 8);
    EXPECT_TRUE(o.Label3->wordWrap());
    for (QCheckBox* box : {o.CheckBox1, o.CheckBox2, o.CheckBox3, o.CheckBox4, o.CheckBox5}) {
        EXPECT_EQ(box->font().pixelSize(), 13);
    }

    EXPECT_EQ(o.CheckBox1->text(), "Stop CD on exit");
    EXPECT_EQ(o.CheckBox3->text(), "Auto Play after loading");
    EXPECT_EQ(o.CheckBox4->text(), "Show track info on the taskbar");
    EXPECT_EQ(o.CheckBox2->text(), "Stay on top");
    EXPECT_EQ(o.CheckBox5->text(), "Show Tool Tips");
    EXPECT_EQ(o.Label1->text(), "Seconds on rew/ffwd");
    EXPECT_EQ(o.Label3->text(), "Select sound source for volume setting (try it if the volume "
                                "trackbar doesn't work)");
    EXPECT_EQ(o.Button1->text(), "Default Skin && Color");
    EXPECT_EQ(o.Label2->text(), "(Requires restarting)");
    EXPECT_EQ(o.OKButton->text(), "&OK");
    EXPECT_FALSE(o.OKButton->isDefault());
    EXPECT_FALSE(o.OKButton->autoDefault());
    EXPECT_FALSE(o.Button1->isDefault());
    EXPECT_FALSE(o.Button1->autoDefault());

    // The two numbers: read-only edits of at most two characters.
    for (QLineEdit* edit : {o.Edit1, o.Edit2}) {
        EXPECT_TRUE(edit->isReadOnly());
        EXPECT_EQ(edit->maxLength(), 2);
    }
    EXPECT_EQ(o.UpDown1->minimum(), 1);
    EXPECT_EQ(o.UpDown1->maximum(), 60);
    EXPECT_EQ(o.UpDown2->minimum(), 1);
    EXPECT_EQ(o.UpDown2->maximum(), 5);
}

TEST_F(OptionsTest, TabOrder) {
    makeWindow();
    TOptionsForm& o = options();
    // The up-down arrows take no focus of their own; the rest follow the design's order.
    const std::vector<QWidget*> order = {o.CheckBox1, o.Edit1,    o.CheckBox3, o.CheckBox4,
                                         o.CheckBox2, o.OKButton, o.Button1,   o.CheckBox5,
                                         o.Edit2,     o.CheckBox1};
    QWidget* at = o.CheckBox1;
    for (std::size_t i = 1; i < order.size(); ++i) {
        at = at->nextInFocusChain();
        while (at->focusPolicy() == Qt::NoFocus || !(at->focusPolicy() & Qt::TabFocus)) {
            at = at->nextInFocusChain();
        }
        EXPECT_EQ(at, order[i]) << i;
    }
}

TEST_F(OptionsTest, AFreshInstallShowsShowInfoTickedAndOkSwitchesItOn) {
    TForm1& f = makeWindow();
    EXPECT_FALSE(f.ps.ShowInfoOn);
    f.OptionsClick();
    TOptionsForm& o = options();
    EXPECT_TRUE(o.isVisible());
    EXPECT_FALSE(o.CheckBox1->isChecked());
    EXPECT_FALSE(o.CheckBox2->isChecked());
    EXPECT_FALSE(o.CheckBox3->isChecked());
    EXPECT_TRUE(o.CheckBox4->isChecked());
    EXPECT_TRUE(o.CheckBox5->isChecked());
    EXPECT_EQ(o.UpDown1->position(), 20);
    EXPECT_EQ(o.Edit1->text(), "20");
    EXPECT_EQ(o.UpDown2->position(), 5);
    EXPECT_EQ(o.Edit2->text(), "5");

    o.OKButton->click();
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
    EXPECT_TRUE(o.isHidden());
    EXPECT_TRUE(f.ps.ShowInfoOn);
    EXPECT_EQ(storedRaw("StopCD"), "0");
    EXPECT_EQ(storedRaw("StayOnTop"), "0");
    EXPECT_EQ(storedRaw("AutoPlay"), "0");
    EXPECT_EQ(storedRaw("ShowInfo"), "1");
    EXPECT_EQ(storedRaw("ToolTips"), "1");
    EXPECT_EQ(storedRaw("Secunde"), "20");
    EXPECT_EQ(storedRaw("SoundSource"), "5");

    // The next tick mirrors the track in the title.
    disc().positionMs = 5000;
    f.Timer1Timer();
    EXPECT_TRUE(app_title::get().startsWith("Track [1] ")) << app_title::get().toStdString();
}

TEST_F(OptionsTest, ReopeningWithoutOkShowsTheStoredValues) {
    storeRaw("StopCD", "1");
    storeRaw("AutoPlay", "1");
    TForm1& f = makeWindow();
    f.ps.SeekSecs = 7;
    f.OptionsClick();
    TOptionsForm& o = options();
    EXPECT_TRUE(o.CheckBox1->isChecked());
    EXPECT_TRUE(o.CheckBox3->isChecked());
    EXPECT_EQ(o.UpDown1->position(), 7);

    o.CheckBox1->setChecked(false);
    o.CheckBox2->setChecked(true);
    o.CheckBox3->setChecked(false);
    o.CheckBox4->setChecked(false);
    o.CheckBox5->setChecked(false);
    o.UpDown1->setPosition(40);
    o.UpDown2->setPosition(2);
    f.OptionsClick(); // already shown: filled again, still shown
    EXPECT_TRUE(o.isVisible());
    EXPECT_TRUE(o.CheckBox1->isChecked());
    EXPECT_FALSE(o.CheckBox2->isChecked());
    EXPECT_TRUE(o.CheckBox3->isChecked());
    EXPECT_TRUE(o.CheckBox4->isChecked());
    EXPECT_TRUE(o.CheckBox5->isChecked());
    EXPECT_EQ(o.UpDown1->position(), 7);
    EXPECT_EQ(o.UpDown2->position(), 5);
    // Nothing was applied or stored.
    EXPECT_EQ(f.ps.SeekSecs, 7);
    EXPECT_TRUE(f.ps.AutoPlayOn);
    EXPECT_EQ(storedRaw("Secunde"), "");
}

TEST_F(OptionsTest, CtrlOOpensTheDialog) {
    makeWindow();
    pressKey(Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(options().isVisible());
}

TEST_F(OptionsTest, OkAppliesEveryChoiceToTheRunningPlayer) {
    TForm1& f = makeWindow();
    aux->volumes[2] = 0;
    f.OptionsClick();
    TOptionsForm& o = options();
    o.CheckBox1->setChecked(true);
    o.CheckBox3->setChecked(true);
    o.UpDown1->setPosition(45);
    o.UpDown2->setPosition(2);
    o.OKButton->click();
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(f.ps.SeekSecs, 45);
    EXPECT_EQ(f.ps.AuxDevice, 2);
    EXPECT_TRUE(f.ps.AutoPlayOn);
    EXPECT_EQ(storedRaw("StopCD"), "1");
    EXPECT_EQ(storedRaw("AutoPlay"), "1");
    EXPECT_EQ(storedRaw("Secunde"), "45");
    EXPECT_EQ(storedRaw("SoundSource"), "2");

    // The new step length at the next fast-forward, the new sound source at the next movement.
    f.Timer1Timer();
    f.MediaPlayer1.setWait(true);
    f.ps.Mode = 1;
    disc().positionMs = 10000;
    disc().clearCalls();
    f.FfwdButtonClick();
    EXPECT_NE(std::find(disc().calls.begin(), disc().calls.end(), "seek 55000"),
              disc().calls.end());
    f.TrackBar1->setValue(1000);
    ASSERT_FALSE(aux->sets.empty());
    EXPECT_EQ(aux->sets.back().first, 2);

    // A restart reads them back.
    TForm1& again = makeWindow();
    EXPECT_EQ(again.ps.SeekSecs, 45);
    EXPECT_EQ(again.ps.AuxDevice, 2);
    EXPECT_TRUE(again.ps.AutoPlayOn);
    EXPECT_TRUE(again.OptionsForm->CheckBox1->isChecked());
}

TEST_F(OptionsTest, UntickingShowInfoPutsTheCaptionBackAtOnce) {
    storeRaw("ShowInfo", "1");
    TForm1& f = makeWindow();
    EXPECT_TRUE(f.ps.ShowInfoOn);
    app_title::set("Track [2] 0:10   5%");
    f.OptionsClick();
    options().CheckBox4->setChecked(false);
    options().OKButton->click();
    EXPECT_FALSE(f.ps.ShowInfoOn);
    EXPECT_EQ(app_title::get(), "Tonalia 3.0");
    EXPECT_EQ(f.windowTitle(), "Tonalia 3.0");
    EXPECT_EQ(storedRaw("ShowInfo"), "0");
}

TEST_F(OptionsTest, TickedShowInfoLeavesTheTitleToTheMonitor) {
    TForm1& f = makeWindow();
    app_title::set("Tonalia");
    f.OptionsClick();
    options().OKButton->click();
    EXPECT_EQ(app_title::get(), "Tonalia");
}

TEST_F(OptionsTest, StayOnTopKeepsTheSelectedTrack) {
    TForm1& f = makeWindow();
    f.show();
    disc().positionMs = 2000 + 60000 + 5000; // in track 2
    f.Timer1Timer();
    ASSERT_EQ(f.ps.CurTrack, 2);
    ASSERT_EQ(f.ComboBox1->currentIndex(), 1);

    f.OptionsClick();
    options().CheckBox2->setChecked(true);
    options().OKButton->click();
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.ComboBox1->count(), 3);
    EXPECT_EQ(f.ComboBox1->currentIndex(), 1);
    EXPECT_EQ(storedRaw("StayOnTop"), "1");

    // Where the style change lost the selection, OK selects the current track again.
    f.ComboBox1->setCurrentIndex(-1);
    f.OptionsClick();
    options().CheckBox2->setChecked(false);
    options().OKButton->click();
    EXPECT_FALSE(f.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.ComboBox1->currentIndex(), 1);
    EXPECT_EQ(storedRaw("StayOnTop"), "0");
}

TEST_F(OptionsTest, ReselectingTheTrackDoesNotPlayIt) {
    TForm1& f = makeWindow();
    disc().positionMs = 2000 + 60000 + 5000;
    f.Timer1Timer();
    f.ComboBox1->setCurrentIndex(-1);
    disc().clearCalls();
    f.OptionsClick();
    options().OKButton->click();
    EXPECT_EQ(f.ComboBox1->currentIndex(), 1);
    EXPECT_TRUE(disc().calls.empty());
}

TEST_F(OptionsTest, ToolTipsOffAndOnAgain) {
    TForm1& f = makeWindow();
    f.OptionsClick();
    options().CheckBox5->setChecked(false);
    options().OKButton->click();
    for (QWidget* control : f.hintedControls()) {
        EXPECT_FALSE(hints::shown(control));
    }
    EXPECT_EQ(f.ModeBtn->toolTip(), "Change Mode");
    EXPECT_EQ(f.TrackBar1->toolTip(), "Drag slider to change volume");
    EXPECT_EQ(storedRaw("ToolTips"), "0");

    f.OptionsClick();
    EXPECT_FALSE(options().CheckBox5->isChecked());
    options().CheckBox5->setChecked(true);
    options().OKButton->click();
    for (QWidget* control : f.hintedControls()) {
        EXPECT_TRUE(hints::shown(control));
        EXPECT_EQ(control->toolTip(), hints::text(control));
    }
    EXPECT_EQ(f.PlayButton->toolTip(), "Play");
    EXPECT_EQ(f.Time->toolTip(), "Click to change mode");
}

TEST_F(OptionsTest, StoredToolTipsOffComeBackThroughOk) {
    storeRaw("ToolTips", "0");
    TForm1& f = makeWindow();
    EXPECT_FALSE(hints::shown(f.PlayButton));
    f.OptionsClick();
    EXPECT_FALSE(options().CheckBox5->isChecked());
    options().CheckBox5->setChecked(true);
    options().OKButton->click();
    EXPECT_TRUE(hints::shown(f.PlayButton));
    EXPECT_EQ(f.PlayButton->toolTip(), "Play");
}

TEST_F(OptionsTest, TheNumbersMoveOnlyByTheArrowsAndStayInRange) {
    TForm1& f = makeWindow();
    f.ps.SeekSecs = 59;
    f.OptionsClick();
    TOptionsForm& o = options();
    // Up on the edit steps the arrows; at the end of the range nothing wraps.
    pressKey(Qt::Key_Up, Qt::NoModifier, o.Edit1);
    EXPECT_EQ(o.UpDown1->position(), 60);
    EXPECT_EQ(o.Edit1->text(), "60");
    pressKey(Qt::Key_Up, Qt::NoModifier, o.Edit1);
    EXPECT_EQ(o.UpDown1->position(), 60);
    pressKey(Qt::Key_Down, Qt::NoModifier, o.Edit1);
    EXPECT_EQ(o.Edit1->text(), "59");
    // Typing changes nothing.
    pressKey(Qt::Key_1, Qt::NoModifier, o.Edit1);
    EXPECT_EQ(o.Edit1->text(), "59");

    // The mouse: the upper half steps up, the lower half down.
    EXPECT_EQ(o.UpDown2->position(), 5);
    click(o.UpDown2, {7, 16});
    EXPECT_EQ(o.UpDown2->position(), 4);
    EXPECT_EQ(o.Edit2->text(), "4");
    click(o.UpDown2, {7, 3});
    click(o.UpDown2, {7, 3});
    EXPECT_EQ(o.UpDown2->position(), 5);
    for (int i = 0; i < 8; ++i) {
        click(o.UpDown2, {7, 16});
    }
    EXPECT_EQ(o.UpDown2->position(), 1);
    EXPECT_EQ(o.Edit2->text(), "1");
}

TEST_F(OptionsTest, NumbersOutsideTheRangeAreTakenToItsEnds) {
    storeRaw("Secunde", "0");
    storeRaw("SoundSource", "7");
    TForm1& f = makeWindow();
    EXPECT_EQ(f.ps.SeekSecs, 0);
    EXPECT_EQ(f.ps.AuxDevice, 7);
    f.OptionsClick();
    EXPECT_EQ(options().UpDown1->position(), 1);
    EXPECT_EQ(options().UpDown2->position(), 5);
    options().OKButton->click();
    EXPECT_EQ(f.ps.SeekSecs, 1);
    EXPECT_EQ(f.ps.AuxDevice, 5);
    EXPECT_EQ(storedRaw("Secunde"), "1");
    EXPECT_EQ(storedRaw("SoundSource"), "5");
}

TEST_F(OptionsTest, EnterAndEscDoNothing) {
    TForm1& f = makeWindow();
    f.OptionsClick();
    TOptionsForm& o = options();
    o.CheckBox3->setChecked(true);
    for (QWidget* target :
         std::initializer_list<QWidget*>{o.OKButton, o.CheckBox1, o.Edit1, o.Button1, &o}) {
        for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            pressKey(key, Qt::NoModifier, target);
        }
    }
    EXPECT_TRUE(o.isVisible());
    EXPECT_FALSE(f.ps.AutoPlayOn);
    EXPECT_EQ(storedRaw("AutoPlay"), "");
    // The main window's shortcuts do not reach into the dialog.
    pressKey(Qt::Key_R, Qt::ControlModifier, o.CheckBox1);
    EXPECT_FALSE(f.Image1->isEmpty());
}

TEST_F(OptionsTest, AStoreFailureDuringOkEndsItThereAndTheDialogStays) {
    TForm1& f = makeWindow();
    f.show();
    f.OptionsClick();
    TOptionsForm& o = options();
    o.CheckBox3->setChecked(true);
    o.CheckBox4->setChecked(false);
    o.CheckBox5->setChecked(false);
    o.CheckBox2->setChecked(true);
    o.UpDown1->setPosition(33);
    app_title::set("Track [1] 0:01   0%");

    // The settings file becomes a folder: nothing can be written.
    QFile::remove(settingsPath());
    ASSERT_TRUE(QDir().mkpath(settingsPath()));
    o.OKButton->click();

    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith("Failed to set data for 'StopCD'")) << errors[0].toStdString();
    EXPECT_TRUE(o.isVisible());
    // The running player took the choices before the writes.
    EXPECT_EQ(f.ps.SeekSecs, 33);
    EXPECT_TRUE(f.ps.AutoPlayOn);
    EXPECT_FALSE(f.ps.ShowInfoOn);
    EXPECT_EQ(app_title::get(), "Tonalia 3.0");
    EXPECT_FALSE(hints::shown(f.PlayButton));
    EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint);

    // Once the file can be written again, OK stores everything and hides the dialog.
    ASSERT_TRUE(QDir(settingsPath()).removeRecursively());
    o.OKButton->click();
    EXPECT_EQ(errors.size(), 1);
    EXPECT_TRUE(o.isHidden());
    EXPECT_EQ(storedRaw("AutoPlay"), "1");
    EXPECT_EQ(storedRaw("Secunde"), "33");
}

TEST_F(OptionsTest, AValueThatIsNotTextStopsFillingTheDialog) {
    storeRaw("AutoPlay", "@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x1)");
    storeRaw("StayOnTop", "1");
    makeWindow();
    // Start-up and the loading of the dialog's boxes each report it; the dialog exists.
    ASSERT_EQ(errors.size(), 2);
    EXPECT_EQ(errors[1], error_box::messageText("Invalid data type for 'AutoPlay'"));
    ASSERT_NE(form().OptionsForm, nullptr);
    errors.clear();
    options().CheckBox2->setChecked(false);
    run(&TForm1::OptionsClick);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0], error_box::messageText("Invalid data type for 'AutoPlay'"));
    EXPECT_TRUE(options().CheckBox2->isChecked()); // read before the failing value
    EXPECT_TRUE(options().isHidden());
}

TEST_F(OptionsTest, DefaultSkinAndColorThenRestartBringsTheBuiltInSkinAndGrey) {
    storeRaw("Skin", "nil");
    storeRaw("Color", "255");
    storeRaw("AutoPlay", "1");
    TForm1& f = makeWindow();
    EXPECT_TRUE(f.Image1->isEmpty());
    EXPECT_EQ(f.windowColor(), 255u);

    f.OptionsClick();
    options().Button1->click();
    EXPECT_TRUE(errors.isEmpty());
    // Nothing changes on screen, and the dialog stays.
    EXPECT_TRUE(f.Image1->isEmpty());
    EXPECT_EQ(f.windowColor(), 255u);
    EXPECT_TRUE(options().isVisible());
    EXPECT_EQ(storedRaw("Skin"), "");
    EXPECT_EQ(storedRaw("Color"), "");
    EXPECT_EQ(storedRaw("AutoPlay"), "1");

    TForm1& again = makeWindow();
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_FALSE(again.Image1->isEmpty());
    EXPECT_EQ(again.Image1->size(), QSize(233, 73));
    EXPECT_EQ(again.windowColor(), 0x989898u);
    EXPECT_EQ(again.ComboBox1->brushColor(), colorFromValue(0x989898));
}

TEST_F(OptionsTest, DefaultSkinAndColorWithNothingStored) {
    TForm1& f = makeWindow();
    f.OptionsClick();
    options().Button1->click();
    EXPECT_TRUE(errors.isEmpty());
}

// --- closing the window

class CloseTest : public OptionsTest {
protected:
    TForm1& playing() {
        TForm1& f = makeWindow();
        f.show();
        disc().mode = 2;
        f.Timer1Timer();
        disc().clearCalls();
        return f;
    }
    bool stopped() const {
        // "stop", or "stop nowait" while start-up's one-shot choice is still unused.
        for (const std::string& call : devices->cd->calls) {
            if (call.rfind("stop", 0) == 0) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(CloseTest, StopCdOnExitFollowsTheStoreFromStartUp) {
    storeRaw("StopCD", "1");
    TForm1& f = playing();
    EXPECT_TRUE(options().CheckBox1->isChecked()); // never opened in this run
    f.close();
    EXPECT_TRUE(stopped());
    EXPECT_FALSE(f.MediaPlayer1.isOpen());
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(CloseTest, WithoutStopCdTheDiscPlaysOn) {
    TForm1& f = playing();
    f.close();
    EXPECT_FALSE(stopped());
    EXPECT_FALSE(f.MediaPlayer1.isOpen());
}

TEST_F(CloseTest, TheBoxAsItStandsDecides) {
    // The box, not the store: ticked in the dialog but not confirmed still stops.
    TForm1& f = playing();
    f.OptionsClick();
    options().CheckBox1->setChecked(true);
    f.close();
    EXPECT_TRUE(stopped());
}

TEST_F(CloseTest, NoDeviceNoStop) {
    storeRaw("StopCD", "1");
    devices->driveBusy = true;
    TForm1& f = makeWindow();
    f.show();
    f.close();
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(CloseTest, AStopThatFailsStillClosesTheDevice) {
    storeRaw("StopCD", "1");
    TForm1& f = playing();
    disc().failing.insert("stop");
    f.close();
    EXPECT_FALSE(f.MediaPlayer1.isOpen());
}

} // namespace
