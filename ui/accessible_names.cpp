// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader calls each control of the main window. The buttons are pictures and the
// labels change their text every second, so each gets a fixed name that says what it is; its hint
// (platform/ui/hints) is its description.
#include "ui/accessible_names.h"

#include "platform/ui/auto_label.h"
#include "platform/ui/caption_bar.h"
#include "platform/ui/lamp.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/position_bar.h"
#include "platform/ui/speed_button.h"
#include "platform/ui/track_selector.h"
#include "platform/ui/volume_slider.h"
#include "ui/main_window.h"

#include <QAbstractItemView>
#include <QCoreApplication>

#include <utility>

QString lampStateText(LampState state) {
    switch (state) {
    case LampState::NoDisc:
        return QCoreApplication::translate("MainWindow", "no disc");
    case LampState::Stopped:
        return QCoreApplication::translate("MainWindow", "stopped");
    case LampState::Playing:
        return QCoreApplication::translate("MainWindow", "playing");
    case LampState::Paused:
        return QCoreApplication::translate("MainWindow", "paused");
    }
    return {};
}

void MainWindow::nameControls() {
    const std::pair<QWidget*, const char*> names[] = {
        {c_.client, QT_TR_NOOP("Player")},
        {c_.skin, QT_TR_NOOP("Skin")},
        {c_.playButton, QT_TR_NOOP("Play")},
        {c_.pauseButton, QT_TR_NOOP("Pause")},
        {c_.stopButton, QT_TR_NOOP("Stop")},
        {c_.ejectButton, QT_TR_NOOP("Eject")},
        {c_.rewindButton, QT_TR_NOOP("Rewind")},
        {c_.fastForwardButton, QT_TR_NOOP("Fast forward")},
        {c_.previousTrackButton, QT_TR_NOOP("Previous track")},
        {c_.nextTrackButton, QT_TR_NOOP("Next track")},
        {c_.trackLine, QT_TR_NOOP("Track information")},
        {c_.timeLabel, QT_TR_NOOP("Time")},
        {c_.trackCountLabel, QT_TR_NOOP("Track count")},
        {c_.totalTimeLabel, QT_TR_NOOP("Total play time")},
        {c_.lamp, QT_TR_NOOP("Status lamp")},
        {c_.modeButton, QT_TR_NOOP("Mode")},
        {c_.positionBar, QT_TR_NOOP("Position")},
        {c_.trackSelector, QT_TR_NOOP("Track")},
        {c_.volumeSlider, QT_TR_NOOP("Volume")},
        {c_.trackSelector->view(), QT_TR_NOOP("Tracks")},
    };
    for (const auto& [control, name] : names) {
        control->setAccessibleName(tr(name));
    }
}
