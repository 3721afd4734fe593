// SPDX-License-Identifier: GPL-3.0-or-later
// What the player core tells the main window, shown on its controls.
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
#include "ui/about_box.h"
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

void MainWindow::showTrackLine(const QString& text) {
    c_.trackLine->setText(text);
    tellSpokenTrackLine();
}

// "Track: " stands beside the selector, which shows the number: a reader hears both together.
void MainWindow::tellSpokenTrackLine() {
    const QString line = c_.trackLine->text();
    const QString track = c_.trackSelector->currentText();
    if (line == display_texts::kTrackPrefix && !track.isEmpty()) {
        c_.trackLine->setProperty(accessible_controls::kSpokenValue, line + track);
    } else {
        c_.trackLine->setProperty(accessible_controls::kSpokenValue, QVariant());
    }
}

void MainWindow::showTime(const QString& text) {
    c_.timeLabel->setText(text);
}

void MainWindow::showTrackCount(const QString& text) {
    c_.trackCountLabel->setText(text);
}

void MainWindow::showTotalTime(const QString& text) {
    c_.totalTimeLabel->setText(text);
}

void MainWindow::showPosition(int percent) {
    c_.positionBar->setPosition(percent);
}

void MainWindow::showLamp(LampColour colour) {
    c_.lamp->setBrushColor(colorFromValue(colour));
}

void MainWindow::showLampState(LampState state) {
    c_.lamp->setStateText(lampStateText(state));
}

void MainWindow::showTitle(const QString& title) {
    app_title::set(title);
}

void MainWindow::enableButton(TransportButton which, bool enabled) {
    button(which)->setEnabled(enabled);
}

void MainWindow::showFileModeControls(bool fileMode) {
    // In file mode the Eject button opens a file (PlayerCore::ejectPressed); its hint and name
    // say so.
    if (fileMode) {
        hints::set(c_.ejectButton, QStringLiteral("Open File"));
        c_.ejectButton->setAccessibleName(QStringLiteral("Open file"));
    } else {
        hints::set(c_.ejectButton, QStringLiteral("Eject"));
        c_.ejectButton->setAccessibleName(QStringLiteral("Eject"));
    }
}

void MainWindow::showModeButton() {
    c_.modeButton->show();
}

void MainWindow::fillTrackSelector(int count, const QStringList& listItems) {
    QStringList items;
    for (int i = 1; i <= count; ++i) {
        items << QString::number(i);
    }
    c_.trackSelector->clear();
    c_.trackSelector->addItems(items);
    for (int i = 0; i < count && i < listItems.size(); ++i) {
        c_.trackSelector->setItemData(i, listItems[i], TrackSelector::kListTextRole);
        // A screen reader names each item by what the list shows.
        c_.trackSelector->setItemData(i, listItems[i], Qt::AccessibleTextRole);
    }
    c_.trackSelector->setCurrentIndex(-1);
}

void MainWindow::showTrackSelectorHint(const QString& hint) {
    hints::set(c_.trackSelector, hint);
}

void MainWindow::clearTrackSelector() {
    c_.trackSelector->clear();
}

void MainWindow::selectTrack(int index) {
    c_.trackSelector->setCurrentIndex(index);
    tellSpokenTrackLine();
}

void MainWindow::showTrackSelector(bool shown) {
    c_.trackSelector->setVisible(shown);
}

void MainWindow::showHints(bool shown) {
    for (QWidget* control : hintedControls()) {
        hints::show(control, shown);
    }
}

void MainWindow::showWindowColour(std::uint32_t colour) {
    QPalette palette = c_.client->palette();
    palette.setColor(QPalette::Window, colorFromValue(colour));
    c_.client->setPalette(palette);
}

void MainWindow::showBrushColour(std::uint32_t colour) {
    c_.volumeSlider->setBrushColor(colorFromValue(colour));
    c_.trackSelector->setBrushColor(colorFromValue(colour));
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

void MainWindow::showVolume(int position) {
    c_.volumeSlider->setPositionSilently(position);
}

void MainWindow::setStayOnTop(bool onTop) {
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

void MainWindow::showPreferences(const Preferences& preferences) {
    if (!options_) {
        // Kept for the dialog, which is made when it is first opened.
        pendingPreferences_ = preferences;
        return;
    }
    options_->showPreferences(preferences);
}

OptionsDialog& MainWindow::madeOptionsDialog() {
    if (!options_) {
        options_ = new OptionsDialog(core_, this);
        if (pendingPreferences_) {
            options_->showPreferences(*pendingPreferences_);
            pendingPreferences_.reset();
        }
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

void MainWindow::showAbout() {
    // Each command makes another box, owned by the main window; earlier ones stay alive.
    about_ = new AboutBox(this);
    about_->show();
}
