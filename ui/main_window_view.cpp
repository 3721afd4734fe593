// SPDX-License-Identifier: GPL-3.0-or-later
// The player's display drawn on the main window's controls, and the requests the core makes of
// the window.
#include "core/display_texts.h"
#include "platform/ui/accessible_controls.h"
#include "platform/ui/app_title.h"
#include "platform/ui/auto_label.h"
#include "platform/ui/hints.h"
#include "platform/ui/lamp.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/position_bar.h"
#include "platform/ui/speed_button.h"
#include "platform/ui/track_selector.h"
#include "platform/ui/volume_slider.h"
#include "ui/accessible_names.h"
#include "ui/colour_value.h"
#include "ui/main_window.h"
#include "ui/options_dialog.h"

#include <QStringList>
#include <QWindow>

SpeedButton* MainWindow::button(TransportButton which) const {
    switch (which) {
    case TransportButton::Play:
        return c_.playButton;
    case TransportButton::Pause:
        return c_.pauseButton;
    case TransportButton::Stop:
        return c_.stopButton;
    case TransportButton::Rewind:
        return c_.rewindButton;
    case TransportButton::FastForward:
        return c_.fastForwardButton;
    case TransportButton::PreviousTrack:
        return c_.previousTrackButton;
    case TransportButton::NextTrack:
        return c_.nextTrackButton;
    case TransportButton::Eject:
        return c_.ejectButton;
    }
    return nullptr;
}

void MainWindow::playerUpdated(const PlayerDisplay& display) {
    draw(display);
}

// Draws what changed since the window last drew; the first time (from the constructor), what the
// core changed before the window was made.

void MainWindow::draw(const PlayerDisplay& now) {
    const PlayerDisplay was = drawn_;
    drawn_ = now;
    auto changed = [&was, &now](const auto PlayerDisplay::*field) {
        return was.*field != now.*field;
    };
    if (changed(&PlayerDisplay::trackLine)) {
        c_.trackLine->setText(now.trackLine);
    }
    if (changed(&PlayerDisplay::time)) {
        c_.timeLabel->setText(now.time);
    }
    if (changed(&PlayerDisplay::trackCount)) {
        c_.trackCountLabel->setText(now.trackCount);
    }
    if (changed(&PlayerDisplay::totalTime)) {
        c_.totalTimeLabel->setText(now.totalTime);
    }
    if (changed(&PlayerDisplay::bar)) {
        c_.positionBar->setPosition(now.bar);
    }
    if (changed(&PlayerDisplay::lamp)) {
        c_.lamp->setBrushColor(colorFromValue(now.lamp));
    }
    if (changed(&PlayerDisplay::lampState) && now.lampState) {
        c_.lamp->setStateText(lampStateText(*now.lampState));
    }
    if (changed(&PlayerDisplay::title)) {
        app_title::set(now.title);
    }
    for (TransportButton which : kTransportButtons) {
        if (was.isEnabled(which) != now.isEnabled(which)) {
            button(which)->setEnabled(now.isEnabled(which));
        }
    }
    if (changed(&PlayerDisplay::fileModeControls)) {
        drawFileModeControls(now.fileModeControls);
    }
    if (changed(&PlayerDisplay::modeButtonShown)) {
        c_.modeButton->setVisible(now.modeButtonShown);
    }
    // Before the selection: changing the window's style loses the selector's.
    if (changed(&PlayerDisplay::stayOnTop)) {
        drawStayOnTop(now.stayOnTop);
    }
    drawTrackSelector(was, now);
    if (changed(&PlayerDisplay::hintsShown)) {
        for (QWidget* control : hintedControls()) {
            hints::show(control, now.hintsShown);
        }
    }
    if (changed(&PlayerDisplay::windowColour)) {
        drawWindowColour(now.windowColour);
    }
    if (changed(&PlayerDisplay::brushColour) && now.brushColour) {
        c_.volumeSlider->setBrushColor(colorFromValue(*now.brushColour));
        c_.trackSelector->setBrushColor(colorFromValue(*now.brushColour));
    }
    if (changed(&PlayerDisplay::volume)) {
        c_.volumeSlider->setPositionSilently(now.volume);
    }
    if (changed(&PlayerDisplay::preferences) && options_) {
        options_->showPreferences(now.preferences);
    }
    drawSpokenTrackLine(now);
}

// In file mode the Eject button opens a file (PlayerCore::ejectPressed); its hint and name say so.
void MainWindow::drawFileModeControls(bool fileMode) {
    if (fileMode) {
        hints::set(c_.ejectButton, tr("Open File"));
        c_.ejectButton->setAccessibleName(tr("Open file"));
    } else {
        hints::set(c_.ejectButton, tr("Eject"));
        c_.ejectButton->setAccessibleName(tr("Eject"));
    }
}

void MainWindow::drawTrackSelector(const PlayerDisplay& was, const PlayerDisplay& now) {
    const bool refilled =
        was.selectorItems != now.selectorItems || was.selectorListItems != now.selectorListItems;
    if (refilled) {
        c_.trackSelector->clear();
        c_.trackSelector->addItems(now.selectorItems);
        for (int i = 0; i < now.selectorItems.size() && i < now.selectorListItems.size(); ++i) {
            c_.trackSelector->setItemData(i, now.selectorListItems[i],
                                          TrackSelector::kListTextRole);
            // A screen reader names each item by what the list shows.
            c_.trackSelector->setItemData(i, now.selectorListItems[i], Qt::AccessibleTextRole);
        }
    }
    if (refilled || was.selected != now.selected || was.stayOnTop != now.stayOnTop) {
        c_.trackSelector->setCurrentIndex(now.selected);
    }
    if (was.selectorHint != now.selectorHint) {
        hints::set(c_.trackSelector, now.selectorHint);
    }
    if (was.selectorShown != now.selectorShown) {
        c_.trackSelector->setVisible(now.selectorShown);
    }
}

// "Track: " stands beside the selector, which shows the number: a reader hears both together.
void MainWindow::drawSpokenTrackLine(const PlayerDisplay& now) {
    if (now.trackLine == display_texts::trackPrefix() && now.selected >= 0) {
        c_.trackLine->setProperty(accessible_controls::kSpokenValue,
                                  now.trackLine + now.selectorItems[now.selected]);
    } else {
        c_.trackLine->setProperty(accessible_controls::kSpokenValue, QVariant());
    }
}

void MainWindow::drawWindowColour(std::uint32_t colour) {
    QPalette palette = c_.client->palette();
    palette.setColor(QPalette::Window, colorFromValue(colour));
    c_.client->setPalette(palette);
}

void MainWindow::focusBrushedControls() {
    if (c_.trackSelector->isVisibleTo(this) && c_.trackSelector->isEnabled()) {
        c_.trackSelector->setFocus();
    }
    if (c_.volumeSlider->isVisibleTo(this) && c_.volumeSlider->isEnabled()) {
        c_.volumeSlider->setFocus();
    }
}

void MainWindow::showSkin(const QImage& picture) {
    c_.skin->setPicture(picture);
}

void MainWindow::clearSkin() {
    c_.skin->clearPicture();
}

void MainWindow::drawStayOnTop(bool onTop) {
    // Changing the flags the usual way would recreate the native window, and the about boxes
    // and the options dialog would lose their owner. The window keeps its native window and
    // only the window system hears of the new flag.
    Qt::WindowFlags flags = windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    overrideWindowFlags(flags);
    if (QWindow* native = windowHandle()) {
        native->setFlags(flags);
    }
}

OptionsDialog& MainWindow::madeOptionsDialog() {
    if (!options_) {
        options_ = new OptionsDialog(core_, this);
        options_->showPreferences(core_.display().preferences);
    }
    return *options_;
}

void MainWindow::showOptions() {
    madeOptionsDialog().present();
}

void MainWindow::hideOptions() {
    if (options_) {
        options_->hide();
    }
}
