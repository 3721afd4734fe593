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

#include <utility>

QString lampStateText(LampState state) {
    switch (state) {
    case LampState::NoDisc:
        return QStringLiteral("no disc");
    case LampState::Stopped:
        return QStringLiteral("stopped");
    case LampState::Playing:
        return QStringLiteral("playing");
    case LampState::Paused:
        return QStringLiteral("paused");
    }
    return {};
}

void MainWindow::nameControls() {
    const std::pair<QWidget*, const char*> names[] = {
        {c_.client, "Player"},
        {c_.skin, "Skin"},
        {c_.playButton, "Play"},
        {c_.pauseButton, "Pause"},
        {c_.stopButton, "Stop"},
        {c_.ejectButton, "Eject"},
        {c_.rewindButton, "Rewind"},
        {c_.fastForwardButton, "Fast forward"},
        {c_.previousTrackButton, "Previous track"},
        {c_.nextTrackButton, "Next track"},
        {c_.trackLine, "Track information"},
        {c_.timeLabel, "Time"},
        {c_.trackCountLabel, "Track count"},
        {c_.totalTimeLabel, "Total play time"},
        {c_.lamp, "Status lamp"},
        {c_.modeButton, "Mode"},
        {c_.positionBar, "Position"},
        {c_.trackSelector, "Track"},
        {c_.volumeSlider, "Volume"},
        {c_.trackSelector->view(), "Tracks"},
    };
    for (const auto& [control, name] : names) {
        control->setAccessibleName(QString::fromUtf8(name));
    }
}
