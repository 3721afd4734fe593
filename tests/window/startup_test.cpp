// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the main window: the stored settings, the drive held by another program, the
// shortcuts and the error box.
#include "platform/ui/app_title.h"
#include "platform/ui/error_box.h"
#include "platform/ui/hints.h"
#include "platform/ui/speed_button.h"
#include "support/form_fixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMouseEvent>

namespace {

class StartupTest : public FormFixture {
protected:
    void SetUp() override {
        FormFixture::SetUp();
        disc().tracks = FakeDisc::audioDisc({60000, 30000, 90000});
        aux->volumes[5] = 0x8000'4000; // left 0x4000, right 0x8000
    }
};

TEST_F(StartupTest, StoredStepLengthsReadAsTheStoreReadsIntegers) {
    const std::pair<const char*, int> cases[] = {
        {"0x1E", 30}, {"$1E", 30}, {"abc", 20}, {"", 20}, {"20 x", 20}, {"300", 44}, {"7", 7},
    };
    for (const auto& [text, seconds] : cases) {
        storeRaw("Secunde", QString::fromUtf8(text));
        EXPECT_EQ(ps(makeForm()).stepSeconds, seconds) << text;
    }
}

TEST_F(StartupTest, StoredSkinValues) {
    // "nil" removes the picture; empty keeps the built-in one; anything else is a file name.
    storeRaw("Skin", "nil");
    EXPECT_TRUE(makeForm().controls().skin->isEmpty());
    storeRaw("Skin", "");
    EXPECT_FALSE(makeForm().controls().skin->isEmpty());
    EXPECT_TRUE(errors.isEmpty());
    storeRaw("Skin", "NIL");
    makeForm();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0], "Unknown picture file extension (.)");
}

TEST_F(StartupTest, BlackWindowKeepsTheSelectorColour) {
    storeRaw("Color", "0");
    MainWindow& f = makeForm();
    EXPECT_EQ(f.core().windowColour(), 0u);
    EXPECT_EQ(f.controls().client->palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_EQ(f.controls().positionBar->palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_NE(f.controls().trackSelector->brushColor(), QColor(Qt::black));
}

TEST_F(StartupTest, ToolTipsOffSilencesTwelveControlsOnly) {
    storeRaw("ToolTips", "0");
    MainWindow& f = makeForm();
    for (QWidget* control : f.hintedControls()) {
        EXPECT_FALSE(hints::shown(control));
        EXPECT_TRUE(control->toolTip().isEmpty());
    }
    EXPECT_EQ(f.controls().modeButton->toolTip(), "Change Mode");
    EXPECT_EQ(f.controls().volumeSlider->toolTip(), "Drag slider to change volume");
}

TEST_F(StartupTest, StayOnTopAndAnotherSoundSource) {
    storeRaw("StayOnTop", "1");
    storeRaw("SoundSource", "2");
    aux->volumes[2] = 0xFFFF'0000;
    MainWindow& f = makeForm();
    EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(ps(f).soundSource, 2);
    EXPECT_EQ(f.controls().volumeSlider->value(), 0xFFFF / 2);
}

TEST_F(StartupTest, TheRetryTimerBringsTheWindowUpOnItsOwn) {
    devices->driveBusy = true;
    MainWindow& f = makeForm();
    devices->driveBusy = false;
    QElapsedTimer waited;
    waited.start();
    while (PlayerCoreTestAccess::retryRunning(f.core()) && waited.elapsed() < 10000) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    EXPECT_FALSE(PlayerCoreTestAccess::retryRunning(f.core()));
    EXPECT_FALSE(f.controls().modeButton->isHidden());
}

TEST_F(StartupTest, ShortcutsReachTheirHandlersWithTheButtonsDisabled) {
    MainWindow& f = makeForm();
    for (QWidget* button : f.hintedControls()) {
        if (qobject_cast<SpeedButton*>(button)) {
            button->setEnabled(false);
        }
    }
    ps(f).mode = DeviceMode::Stopped;
    ps(f).currentTrack = 1;
    disc().clearCalls();
    pressKey(Qt::Key_P);
    EXPECT_EQ(disc().calls, (std::vector<std::string>{"play"}));
    // Shift is ignored: Shift+S is S, and "{" is the "[" key.
    pressKey(Qt::Key_S, Qt::ShiftModifier);
    EXPECT_EQ(disc().calls[1], "stop");
    EXPECT_EQ(f.controls().lamp->brushColor(), colorFromValue(LampColour::Stopped));
    ps(f).stepSeconds = 1;
    disc().positionMs = 10000;
    disc().clearCalls();
    pressKey(Qt::Key_BraceLeft, Qt::ShiftModifier);
    EXPECT_EQ(disc().calls, (std::vector<std::string>{"seek 9000"}));
    // Ctrl+S is Eject, not Stop.
    pressKey(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(ps(f).trayOpenedByUs);
    EXPECT_EQ(disc().mode, 6);
}

TEST_F(StartupTest, ShortcutsDoNothingInAnotherWindow) {
    MainWindow& f = makeForm();
    ps(f).mode = DeviceMode::Stopped;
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
    MainWindow& f = makeForm();
    f.show();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), QPointF(3, 3), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(f.controls().lamp, &press);
    EXPECT_TRUE(f.windowState() & Qt::WindowMinimized);
    f.showNormal();
    pressKey(Qt::Key_M, Qt::ControlModifier);
    EXPECT_TRUE(f.windowState() & Qt::WindowMinimized);
}

TEST_F(StartupTest, ControlsStandAtTheirPlaces) {
    MainWindow& f = makeForm();
    const std::pair<QWidget*, QRect> places[] = {
        {f.controls().playButton, {0, 0, 60, 24}},
        {f.controls().pauseButton, {59, 0, 30, 26}},
        {f.controls().stopButton, {89, 0, 30, 24}},
        {f.controls().ejectButton, {117, 0, 30, 24}},
        {f.controls().rewindButton, {0, 24, 30, 24}},
        {f.controls().fastForwardButton, {30, 24, 30, 24}},
        {f.controls().previousTrackButton, {87, 24, 30, 24}},
        {f.controls().nextTrackButton, {117, 24, 30, 24}},
        {f.controls().modeButton, {59, 24, 30, 24}},
        {f.controls().lamp, {224, 40, 6, 6}},
        {f.controls().positionBar, {0, 49, 231, 8}},
        {f.controls().trackSelector, {188, 3, 42, 19}},
        {f.controls().volumeSlider, {70, 58, 73, 20}},
    };
    for (const auto& [control, place] : places) {
        EXPECT_EQ(control->geometry(), place) << control->toolTip().toStdString();
    }
    EXPECT_EQ(f.controls().client->size(), QSize(231, 72));
    EXPECT_EQ(f.pos(), QPoint(284, 185));
    EXPECT_EQ(f.controls().captionBar->caption(), "Tonalia 3.0");
    EXPECT_EQ(f.windowTitle(), "Tonalia");
    // Fourteen menu items, five of them shown.
    ASSERT_EQ(f.controls().menuActions.size(), 14u);
    int shown = 0;
    for (QAction* item : f.controls().menuActions) {
        shown += item->isVisible() ? 1 : 0;
    }
    EXPECT_EQ(shown, 5);
}

} // namespace
