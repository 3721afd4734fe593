// SPDX-License-Identifier: GPL-3.0-or-later
// What only the main window shows and does: the core's texts on its controls, and the wiring
// from real clicks, keys and timers to the core's commands. The behaviour itself is tested on
// the core (tests/core).
#include "platform/ui/app_title.h"
#include "platform/ui/error_box.h"
#include "support/form_fixture.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>

namespace {

// Four tracks: starts 2000, 62000, 92000, 182000; the disc ends at 190000.
class MainWindowTest : public FormFixture {
protected:
    void SetUp() override {
        FormFixture::SetUp();
        disc().tracks = FakeDisc::audioDisc({60000, 30000, 90000, 8000});
        disc().positionMs = 2000;
        storeRaw("Secunde", "20");
        makeForm();
        PlayerCoreTestAccess::discPollTick(form().core());
        PlayerCoreTestAccess::mediaPlayer(form().core()).setWait(true);
        disc().clearCalls();
    }
    // The drive in a mode at a position, and the tick that shows it.
    void arrange(std::uint8_t mode, std::int32_t position) {
        disc().mode = mode;
        disc().positionMs = position;
        ps(form()).trackDirty = true;
        PlayerCoreTestAccess::discPollTick(form().core());
        disc().clearCalls();
    }
    static void click(QWidget* target, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), button, button,
                          Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), button,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &release);
    }
    std::vector<bool> transportEnabled() {
        return {ui().playButton->isEnabled(),        ui().pauseButton->isEnabled(),
                ui().stopButton->isEnabled(),        ui().rewindButton->isEnabled(),
                ui().fastForwardButton->isEnabled(), ui().previousTrackButton->isEnabled(),
                ui().nextTrackButton->isEnabled(),   ui().ejectButton->isEnabled()};
    }
    using Calls = std::vector<std::string>;
};

TEST_F(MainWindowTest, EachButtonRunsItsCommand) {
    const struct {
        const char* name;
        SpeedButton* MainWindowControls::*button;
        std::uint8_t mode;
        Calls calls;
    } rows[] = {
        {"play", &MainWindowControls::playButton, 1, {"play"}},
        {"pause", &MainWindowControls::pauseButton, 2, {"pause"}},
        {"stop", &MainWindowControls::stopButton, 2, {"stop", "seek 62000"}},
        {"rewind", &MainWindowControls::rewindButton, 1, {"seek 50000"}},
        {"fast forward", &MainWindowControls::fastForwardButton, 1, {"seek 90000"}},
        {"previous", &MainWindowControls::previousTrackButton, 1, {"seek 2000"}},
        {"next", &MainWindowControls::nextTrackButton, 1, {"seek 92000"}},
        {"eject", &MainWindowControls::ejectButton, 1, {"open door"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        arrange(row.mode, 70000);
        (ui().*row.button)->click();
        EXPECT_EQ(disc().calls, row.calls);
    }
}

TEST_F(MainWindowTest, KeysAsKeys) {
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        Calls calls;
    } keys[] = {
        {Qt::Key_Period, Qt::NoModifier, {"seek 92000"}},
        {Qt::Key_Comma, Qt::NoModifier, {"seek 2000"}},
        {Qt::Key_BracketRight, Qt::NoModifier, {"seek 90000"}},
        {Qt::Key_BraceLeft, Qt::ShiftModifier, {"seek 50000"}}, // Shift+"[" is "["
        {Qt::Key_Greater, Qt::ShiftModifier, {"seek 92000"}},   // Shift+"." is "."
        {Qt::Key_P, Qt::NoModifier, {"play"}},
        {Qt::Key_S, Qt::ShiftModifier, {"stop", "seek 62000"}},
        {Qt::Key_S, Qt::ControlModifier, {"open door"}}, // Ctrl+S is Eject, not Stop
        // The keypad's decimal key is not the "." key, whichever character it gives.
        {Qt::Key_Period, Qt::KeypadModifier, {}},
        {Qt::Key_Comma, Qt::KeypadModifier, {}},
    };
    for (const auto& k : keys) {
        SCOPED_TRACE(k.key);
        arrange(1, 70000);
        pressKey(k.key, k.modifiers);
        EXPECT_EQ(disc().calls, k.calls);
        if (disc().mode == 6) {
            pressKey(Qt::Key_S, Qt::ControlModifier); // close the tray again
        }
    }
}

TEST_F(MainWindowTest, AClickOnTheTimeSwitchesToRemainingTime) {
    arrange(1, 62000 + 10000);
    ASSERT_EQ(ui().timeLabel->text(), "0:10");
    click(ui().timeLabel, {2, 2});
    PlayerCoreTestAccess::discPollTick(form().core());
    EXPECT_EQ(ui().timeLabel->text(), "0:20");
    click(ui().timeLabel, {2, 2}, Qt::RightButton); // only the left button switches
    PlayerCoreTestAccess::discPollTick(form().core());
    EXPECT_EQ(ui().timeLabel->text(), "0:20");
}

TEST_F(MainWindowTest, ARealChoiceInTheSelectorPlaysTheTrackAndCodeChoicesDoNot) {
    arrange(2, 70000);
    PlayerCoreTestAccess::discPollTick(
        form().core()); // selecting the current track from code runs nothing
    EXPECT_TRUE(disc().calls.empty());
    ui().trackSelector->setFocus();
    pressKey(Qt::Key_Down, Qt::NoModifier, ui().trackSelector);
    EXPECT_EQ(ui().trackSelector->currentIndex(), 2);
    EXPECT_EQ(disc().calls, (Calls{"stop", "seek 92000", "play"}));
}

TEST_F(MainWindowTest, APressOnTheBarSeeksAndARightClickThenOpensTheMenu) {
    // Track 2 is 30000 ms long; the bar is 231 pixels wide.
    arrange(1, 70000);
    click(ui().positionBar, {115, 4});
    EXPECT_EQ(disc().calls, (Calls{"seek " + std::to_string(62000 + 14935)}));

    form().show();
    arrange(2, 70000);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(230, 4), QPointF(230, 4), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(ui().positionBar, &press);
    EXPECT_EQ(disc().calls, (Calls{"pause", "seek " + std::to_string(62000 + 29870), "play"}));
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(230, 4),
                           ui().positionBar->mapToGlobal(QPoint(230, 4)));
    QApplication::sendEvent(ui().positionBar, &menu);
    EXPECT_TRUE(ui().menu->isVisible());
    ui().menu->hide();
}

// The context-menu key and Shift+F10 open it too, from whichever control has the focus.
TEST_F(MainWindowTest, TheMenuKeyAndShiftF10OpenTheMenu) {
    form().show();
    for (QWidget* focused :
         {static_cast<QWidget*>(ui().volumeSlider), static_cast<QWidget*>(ui().trackSelector),
          static_cast<QWidget*>(ui().playButton)}) {
        for (const auto& [key, modifiers] :
             {std::pair{Qt::Key_Menu, Qt::NoModifier}, std::pair{Qt::Key_F10, Qt::ShiftModifier}}) {
            pressKey(key, modifiers, focused);
            EXPECT_TRUE(ui().menu->isVisible()) << focused->metaObject()->className() << key;
            ui().menu->hide();
        }
    }
    EXPECT_TRUE(disc().calls.empty());
}

TEST_F(MainWindowTest, ARightClickAnywhereOpensTheMenu) {
    form().show();
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(10, 60),
                           ui().client->mapToGlobal(QPoint(10, 60)));
    QApplication::sendEvent(ui().client, &menu);
    EXPECT_TRUE(ui().menu->isVisible());
    ui().menu->hide();
}

TEST_F(MainWindowTest, TheDiscPollTimerFiresOnItsOwn) {
    arrange(2, 62000 + 10000);
    ASSERT_EQ(ui().timeLabel->text(), "0:10");
    disc().positionMs += 5000;
    QElapsedTimer waited;
    waited.start();
    while (ui().timeLabel->text() == "0:10" && waited.elapsed() < 10000) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    EXPECT_EQ(ui().timeLabel->text(), "0:15");
}

// The desktop's failures share one box, showing the newest; the window's own get one each.
TEST_F(MainWindowTest, TheDesktopsFailuresShareOneBox) {
    error_box::setSink({});
    const auto boxes = [] {
        QList<QMessageBox*> shown;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
                shown << box;
            }
        }
        return shown;
    };
    for (int i = 0; i < 3; ++i) {
        form().core().open(QStringLiteral("/music/missing%1.wav").arg(i).toUtf8(),
                           OpenRequest::fromTheDesktop());
    }
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes().front()->text(), "Cannot open the file.");
    // A box never keeps the program alive once the main window is closed.
    EXPECT_FALSE(boxes().front()->testAttribute(Qt::WA_QuitOnClose));
    form().core().open("/music/missing.wav", OpenRequest::byName());
    EXPECT_EQ(boxes().size(), 2);
    for (QMessageBox* box : boxes()) {
        box->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(boxes().isEmpty());
}

} // namespace
