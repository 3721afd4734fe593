// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog: its layout, filling it, OK in its seven steps, the reset of skin and
// colour, the hints as chosen, and stopping the CD when the window closes.
#include "platform/ui/app_title.h"
#include "platform/ui/error_box.h"
#include "platform/ui/hints.h"
#include "support/prefs_fixture.h"
#include "ui/about_box.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QWindow>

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
    MainWindow& f = makeWindow();
    OptionsDialog& o = options();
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
        {o.controls().frame, {8, 10, 265, 193}},
        {o.controls().stopOnExit, {16, 16, 121, 17}},
        {o.controls().autoPlay, {16, 32, 177, 17}},
        {o.controls().showInfo, {16, 48, 200, 17}},
        {o.controls().stayOnTop, {16, 64, 177, 17}},
        {o.controls().toolTips, {16, 80, 177, 17}},
        {o.controls().stepEdit, {16, 104, 20, 21}},
        {o.controls().stepArrows, {36, 104, 15, 21}},
        {o.controls().sourceEdit, {16, 128, 20, 21}},
        {o.controls().sourceArrows, {36, 128, 15, 21}},
        {o.controls().sourceLabel, {64, 128, 200, 26}},
        {o.controls().resetButton, {16, 168, 105, 25}},
        {o.controls().okButton, {104, 208, 73, 25}},
    };
    for (const auto& [control, place] : places) {
        EXPECT_EQ(control->geometry(), place) << control->metaObject()->className();
    }
    EXPECT_EQ(o.controls().stepLabel->pos(), QPoint(64, 106));
    EXPECT_EQ(o.controls().restartNote->pos(), QPoint(127, 174));
    EXPECT_EQ(o.controls().stepLabel->font().pixelSize(), 12);
    EXPECT_EQ(o.controls().restartNote->font().pixelSize(), 8);
    EXPECT_TRUE(o.controls().sourceLabel->wordWrap());
    for (QCheckBox* box : {o.controls().stopOnExit, o.controls().stayOnTop, o.controls().autoPlay,
                           o.controls().showInfo, o.controls().toolTips}) {
        EXPECT_EQ(box->font().pixelSize(), 13);
    }

    EXPECT_EQ(o.controls().stopOnExit->text(), "Stop CD on exit");
    EXPECT_EQ(o.controls().autoPlay->text(), "Auto Play after loading");
    EXPECT_EQ(o.controls().showInfo->text(), "Show track info on the taskbar");
    EXPECT_EQ(o.controls().stayOnTop->text(), "Stay on top");
    EXPECT_EQ(o.controls().toolTips->text(), "Show Tool Tips");
    EXPECT_EQ(o.controls().stepLabel->text(), "Seconds on rew/ffwd");
    EXPECT_EQ(o.controls().sourceLabel->text(),
              "Select sound source for volume setting (try it if the volume "
              "trackbar doesn't work)");
    EXPECT_EQ(o.controls().resetButton->text(), "Default Skin && Color");
    EXPECT_EQ(o.controls().restartNote->text(), "(Requires restarting)");
    EXPECT_EQ(o.controls().okButton->text(), "&OK");
    EXPECT_FALSE(o.controls().okButton->isDefault());
    EXPECT_FALSE(o.controls().okButton->autoDefault());
    EXPECT_FALSE(o.controls().resetButton->isDefault());
    EXPECT_FALSE(o.controls().resetButton->autoDefault());

    // The two numbers: read-only edits of at most two characters.
    for (QLineEdit* edit : {o.controls().stepEdit, o.controls().sourceEdit}) {
        EXPECT_TRUE(edit->isReadOnly());
        EXPECT_EQ(edit->maxLength(), 2);
    }
    EXPECT_EQ(o.controls().stepArrows->minimum(), 1);
    EXPECT_EQ(o.controls().stepArrows->maximum(), 60);
    EXPECT_EQ(o.controls().sourceArrows->minimum(), 1);
    EXPECT_EQ(o.controls().sourceArrows->maximum(), 5);
}

TEST_F(OptionsTest, TheSoundSourceNoteShowsWholeInItsBox) {
    makeWindow();
    QLabel* note = options().controls().sourceLabel;
    ASSERT_EQ(note->geometry(), QRect(64, 128, 200, 26));
    EXPECT_EQ(note->font().pixelSize(), 11);
    EXPECT_LE(note->heightForWidth(200), 26);
    const QRect needed =
        QFontMetrics(note->font())
            .boundingRect(QRect(0, 0, 200, 1000), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                          note->text());
    EXPECT_LE(needed.width(), 200);
    EXPECT_LE(needed.height(), 26) << "the note needs " << needed.height() << " pixels";
}

TEST_F(OptionsTest, TabOrder) {
    makeWindow();
    OptionsDialog& o = options();
    // The up-down arrows take no focus of their own; the rest follow the design's order.
    const std::vector<QWidget*> order = {o.controls().stopOnExit,  o.controls().stepEdit,
                                         o.controls().autoPlay,    o.controls().showInfo,
                                         o.controls().stayOnTop,   o.controls().okButton,
                                         o.controls().resetButton, o.controls().toolTips,
                                         o.controls().sourceEdit,  o.controls().stopOnExit};
    QWidget* at = o.controls().stopOnExit;
    for (std::size_t i = 1; i < order.size(); ++i) {
        at = at->nextInFocusChain();
        while (at->focusPolicy() == Qt::NoFocus || !(at->focusPolicy() & Qt::TabFocus)) {
            at = at->nextInFocusChain();
        }
        EXPECT_EQ(at, order[i]) << i;
    }
}

TEST_F(OptionsTest, ReopeningWithoutOkShowsTheStoredValues) {
    storeRaw("StopCD", "1");
    storeRaw("AutoPlay", "1");
    MainWindow& f = makeWindow();
    ps(f).stepSeconds = 7;
    f.core().options();
    OptionsDialog& o = options();
    EXPECT_TRUE(o.controls().stopOnExit->isChecked());
    EXPECT_TRUE(o.controls().autoPlay->isChecked());
    EXPECT_EQ(o.controls().stepArrows->position(), 7);

    o.controls().stopOnExit->setChecked(false);
    o.controls().stayOnTop->setChecked(true);
    o.controls().autoPlay->setChecked(false);
    o.controls().showInfo->setChecked(false);
    o.controls().toolTips->setChecked(false);
    o.controls().stepArrows->setPosition(40);
    o.controls().sourceArrows->setPosition(2);
    f.core().options(); // already shown: filled again, still shown
    EXPECT_TRUE(o.isVisible());
    EXPECT_TRUE(o.controls().stopOnExit->isChecked());
    EXPECT_FALSE(o.controls().stayOnTop->isChecked());
    EXPECT_TRUE(o.controls().autoPlay->isChecked());
    EXPECT_TRUE(o.controls().showInfo->isChecked());
    EXPECT_TRUE(o.controls().toolTips->isChecked());
    EXPECT_EQ(o.controls().stepArrows->position(), 7);
    EXPECT_EQ(o.controls().sourceArrows->position(), 5);
    // Nothing was applied or stored.
    EXPECT_EQ(ps(f).stepSeconds, 7);
    EXPECT_TRUE(ps(f).autoPlay);
    EXPECT_EQ(storedRaw("Secunde"), "");
}

TEST_F(OptionsTest, CtrlOOpensTheDialog) {
    makeWindow();
    pressKey(Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(options().isVisible());
}

TEST_F(OptionsTest, UntickingShowInfoPutsTheCaptionBackAtOnce) {
    storeRaw("ShowInfo", "1");
    MainWindow& f = makeWindow();
    EXPECT_TRUE(ps(f).showInfoInTitle);
    app_title::set("Track [2] 0:10   5%");
    f.core().options();
    options().controls().showInfo->setChecked(false);
    options().controls().okButton->click();
    EXPECT_FALSE(ps(f).showInfoInTitle);
    EXPECT_EQ(app_title::get(), "Tonalia 3.0");
    EXPECT_EQ(f.windowTitle(), "Tonalia 3.0");
    EXPECT_EQ(storedRaw("ShowInfo"), "0");
}

TEST_F(OptionsTest, TickedShowInfoLeavesTheTitleToTheMonitor) {
    MainWindow& f = makeWindow();
    app_title::set("Tonalia");
    f.core().options();
    options().controls().okButton->click();
    EXPECT_EQ(app_title::get(), "Tonalia");
}

TEST_F(OptionsTest, StayOnTopKeepsTheSelectedTrack) {
    MainWindow& f = makeWindow();
    f.show();
    disc().positionMs = 2000 + 60000 + 5000; // in track 2
    PlayerCoreTestAccess::discPollTick(f.core());
    ASSERT_EQ(ps(f).currentTrack, 2);
    ASSERT_EQ(f.controls().trackSelector->currentIndex(), 1);

    f.core().options();
    options().controls().stayOnTop->setChecked(true);
    options().controls().okButton->click();
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.controls().trackSelector->count(), 3);
    EXPECT_EQ(f.controls().trackSelector->currentIndex(), 1);
    EXPECT_EQ(storedRaw("StayOnTop"), "1");

    // Where the style change lost the selection, OK selects the current track again.
    f.controls().trackSelector->setCurrentIndex(-1);
    f.core().options();
    options().controls().stayOnTop->setChecked(false);
    options().controls().okButton->click();
    EXPECT_FALSE(f.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.controls().trackSelector->currentIndex(), 1);
    EXPECT_EQ(storedRaw("StayOnTop"), "0");
}

TEST_F(OptionsTest, AnOpenAboutBoxKeepsItsOwnerWhenStayOnTopChanges) {
    MainWindow& f = makeWindow();
    f.show();
    f.runMenuCommand(MenuCommand::About);
    const QList<AboutBox*> boxes = f.findChildren<AboutBox*>();
    ASSERT_EQ(boxes.size(), 1);
    AboutBox* box = boxes.front();
    ASSERT_NE(box->windowHandle(), nullptr);
    ASSERT_EQ(box->windowHandle()->transientParent(), f.windowHandle());
    // The box's owner is the main window's native window as the window system knows it; a new
    // native window would leave the box owned by one that is gone.
    const WId native = f.winId();
    for (const bool onTop : {true, false}) {
        SCOPED_TRACE(onTop);
        f.core().options();
        options().controls().stayOnTop->setChecked(onTop);
        options().controls().okButton->click();
        ASSERT_EQ(bool(f.windowFlags() & Qt::WindowStaysOnTopHint), onTop);
        ASSERT_NE(f.windowHandle(), nullptr);
        EXPECT_EQ(bool(f.windowHandle()->flags() & Qt::WindowStaysOnTopHint), onTop);
        EXPECT_EQ(f.winId(), native);
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(box->windowHandle()->transientParent(), f.windowHandle());
        EXPECT_EQ(options().windowHandle()->transientParent(), f.windowHandle());
    }
}

TEST_F(OptionsTest, ReselectingTheTrackDoesNotPlayIt) {
    // A change of the window's style (stay on top) selects the current track again.
    MainWindow& f = makeWindow();
    disc().positionMs = 2000 + 60000 + 5000;
    PlayerCoreTestAccess::discPollTick(f.core());
    f.controls().trackSelector->setCurrentIndex(-1);
    disc().clearCalls();
    f.core().options();
    options().controls().stayOnTop->setChecked(true);
    options().controls().okButton->click();
    EXPECT_EQ(f.controls().trackSelector->currentIndex(), 1);
    EXPECT_TRUE(disc().calls.empty());
}

TEST_F(OptionsTest, ToolTipsOffAndOnAgain) {
    MainWindow& f = makeWindow();
    f.core().options();
    options().controls().toolTips->setChecked(false);
    options().controls().okButton->click();
    for (QWidget* control : f.hintedControls()) {
        EXPECT_FALSE(hints::shown(control));
    }
    EXPECT_EQ(f.controls().modeButton->toolTip(), "Change Mode");
    EXPECT_EQ(f.controls().volumeSlider->toolTip(), "Drag slider to change volume");
    EXPECT_EQ(storedRaw("ToolTips"), "0");

    f.core().options();
    EXPECT_FALSE(options().controls().toolTips->isChecked());
    options().controls().toolTips->setChecked(true);
    options().controls().okButton->click();
    for (QWidget* control : f.hintedControls()) {
        EXPECT_TRUE(hints::shown(control));
        EXPECT_EQ(control->toolTip(), hints::text(control));
    }
    EXPECT_EQ(f.controls().playButton->toolTip(), "Play");
    EXPECT_EQ(f.controls().timeLabel->toolTip(), "Click to change mode");
}

TEST_F(OptionsTest, StoredToolTipsOffComeBackThroughOk) {
    storeRaw("ToolTips", "0");
    MainWindow& f = makeWindow();
    EXPECT_FALSE(hints::shown(f.controls().playButton));
    f.core().options();
    EXPECT_FALSE(options().controls().toolTips->isChecked());
    options().controls().toolTips->setChecked(true);
    options().controls().okButton->click();
    EXPECT_TRUE(hints::shown(f.controls().playButton));
    EXPECT_EQ(f.controls().playButton->toolTip(), "Play");
}

TEST_F(OptionsTest, TheNumbersMoveOnlyByTheArrowsAndStayInRange) {
    MainWindow& f = makeWindow();
    ps(f).stepSeconds = 59;
    f.core().options();
    OptionsDialog& o = options();
    // Up on the edit steps the arrows; at the end of the range nothing wraps.
    pressKey(Qt::Key_Up, Qt::NoModifier, o.controls().stepEdit);
    EXPECT_EQ(o.controls().stepArrows->position(), 60);
    EXPECT_EQ(o.controls().stepEdit->text(), "60");
    pressKey(Qt::Key_Up, Qt::NoModifier, o.controls().stepEdit);
    EXPECT_EQ(o.controls().stepArrows->position(), 60);
    pressKey(Qt::Key_Down, Qt::NoModifier, o.controls().stepEdit);
    EXPECT_EQ(o.controls().stepEdit->text(), "59");
    // Typing changes nothing.
    pressKey(Qt::Key_1, Qt::NoModifier, o.controls().stepEdit);
    EXPECT_EQ(o.controls().stepEdit->text(), "59");

    // The mouse: the upper half steps up, the lower half down.
    EXPECT_EQ(o.controls().sourceArrows->position(), 5);
    click(o.controls().sourceArrows, {7, 16});
    EXPECT_EQ(o.controls().sourceArrows->position(), 4);
    EXPECT_EQ(o.controls().sourceEdit->text(), "4");
    click(o.controls().sourceArrows, {7, 3});
    click(o.controls().sourceArrows, {7, 3});
    EXPECT_EQ(o.controls().sourceArrows->position(), 5);
    for (int i = 0; i < 8; ++i) {
        click(o.controls().sourceArrows, {7, 16});
    }
    EXPECT_EQ(o.controls().sourceArrows->position(), 1);
    EXPECT_EQ(o.controls().sourceEdit->text(), "1");
}

TEST_F(OptionsTest, NumbersOutsideTheRangeAreTakenToItsEnds) {
    storeRaw("Secunde", "0");
    storeRaw("SoundSource", "7");
    MainWindow& f = makeWindow();
    EXPECT_EQ(ps(f).stepSeconds, 0);
    EXPECT_EQ(ps(f).soundSource, 7);
    f.core().options();
    EXPECT_EQ(options().controls().stepArrows->position(), 1);
    EXPECT_EQ(options().controls().sourceArrows->position(), 5);
    options().controls().okButton->click();
    EXPECT_EQ(ps(f).stepSeconds, 1);
    EXPECT_EQ(ps(f).soundSource, 5);
    EXPECT_EQ(storedRaw("Secunde"), "1");
    EXPECT_EQ(storedRaw("SoundSource"), "5");
}

TEST_F(OptionsTest, EnterAndEscDoNothing) {
    MainWindow& f = makeWindow();
    f.core().options();
    OptionsDialog& o = options();
    o.controls().autoPlay->setChecked(true);
    for (QWidget* target :
         std::initializer_list<QWidget*>{o.controls().okButton, o.controls().stopOnExit,
                                         o.controls().stepEdit, o.controls().resetButton, &o}) {
        for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            pressKey(key, Qt::NoModifier, target);
        }
    }
    EXPECT_TRUE(o.isVisible());
    EXPECT_FALSE(ps(f).autoPlay);
    EXPECT_EQ(storedRaw("AutoPlay"), "");
    // The main window's shortcuts do not reach into the dialog.
    pressKey(Qt::Key_R, Qt::ControlModifier, o.controls().stopOnExit);
    EXPECT_FALSE(f.controls().skin->isEmpty());
}

TEST_F(OptionsTest, OkWhoseThirdWriteFailsKeepsTheFirstTwoAndShowsTheError) {
    MainWindow& f = makeWindow();
    f.show();
    f.core().options();
    OptionsDialog& o = options();
    o.controls().stopOnExit->setChecked(true);
    o.controls().stayOnTop->setChecked(true);
    o.controls().autoPlay->setChecked(true);
    o.controls().stepArrows->setPosition(33);
    {
        const SettingsWriteFault fault(3); // StopCD, StayOnTop, then AutoPlay fails
        o.controls().okButton->click();
    }
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0], error_box::messageText("Failed to set data for 'AutoPlay'"));
    EXPECT_TRUE(o.isVisible());
    EXPECT_EQ(storedRaw("StopCD"), "1");
    EXPECT_EQ(storedRaw("StayOnTop"), "1");
    for (const char* name : {"AutoPlay", "ShowInfo", "ToolTips", "Secunde", "SoundSource"}) {
        EXPECT_FALSE(isStored(name)) << name;
    }
    EXPECT_TRUE(ps(f).autoPlay); // the running player took the choices before the writes
    EXPECT_EQ(ps(f).stepSeconds, 33);
}

TEST_F(OptionsTest, DefaultSkinAndColorThenRestartBringsTheBuiltInSkinAndGrey) {
    storeRaw("Skin", "nil");
    storeRaw("Color", "255");
    storeRaw("AutoPlay", "1");
    MainWindow& f = makeWindow();
    EXPECT_TRUE(f.controls().skin->isEmpty());
    EXPECT_EQ(f.core().windowColour(), 255u);

    f.core().options();
    options().controls().resetButton->click();
    EXPECT_TRUE(errors.isEmpty());
    // Nothing changes on screen, and the dialog stays.
    EXPECT_TRUE(f.controls().skin->isEmpty());
    EXPECT_EQ(f.core().windowColour(), 255u);
    EXPECT_TRUE(options().isVisible());
    // Deleted, not emptied.
    EXPECT_FALSE(isStored("Skin"));
    EXPECT_FALSE(isStored("Color"));
    EXPECT_EQ(storedRaw("AutoPlay"), "1");

    MainWindow& again = makeWindow();
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_FALSE(again.controls().skin->isEmpty());
    EXPECT_EQ(again.controls().skin->size(), QSize(233, 73));
    EXPECT_EQ(again.core().windowColour(), 0x989898u);
    EXPECT_EQ(again.controls().trackSelector->brushColor(), colorFromValue(0x989898));
}

TEST_F(OptionsTest, DefaultSkinAndColorWithNothingStored) {
    MainWindow& f = makeWindow();
    f.core().options();
    options().controls().resetButton->click();
    EXPECT_TRUE(errors.isEmpty());
}

// --- closing the window

class CloseTest : public OptionsTest {
protected:
    MainWindow& playing() {
        MainWindow& f = makeWindow();
        f.show();
        disc().mode = 2;
        PlayerCoreTestAccess::discPollTick(f.core());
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
    MainWindow& f = playing();
    EXPECT_TRUE(options().controls().stopOnExit->isChecked()); // never opened in this run
    f.close();
    EXPECT_TRUE(stopped());
    EXPECT_FALSE(PlayerCoreTestAccess::mediaPlayer(f.core()).isOpen());
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(CloseTest, WithoutStopCdTheDiscPlaysOn) {
    MainWindow& f = playing();
    f.close();
    EXPECT_FALSE(stopped());
    EXPECT_FALSE(PlayerCoreTestAccess::mediaPlayer(f.core()).isOpen());
}

TEST_F(CloseTest, TheBoxAsItStandsDecides) {
    // The box, not the store: ticked in the dialog but not confirmed still stops.
    MainWindow& f = playing();
    f.core().options();
    options().controls().stopOnExit->setChecked(true);
    f.close();
    EXPECT_TRUE(stopped());
}

TEST_F(CloseTest, NoDeviceNoStop) {
    storeRaw("StopCD", "1");
    devices->driveBusy = true;
    MainWindow& f = makeWindow();
    f.show();
    f.close();
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(CloseTest, AStopThatFailsStillClosesTheDevice) {
    storeRaw("StopCD", "1");
    MainWindow& f = playing();
    disc().failing.insert("stop");
    f.close();
    EXPECT_FALSE(PlayerCoreTestAccess::mediaPlayer(f.core()).isOpen());
}

} // namespace
