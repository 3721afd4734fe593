// SPDX-License-Identifier: GPL-3.0-or-later
// File mode: the mode switch between the CD and one media file, which plays through the same
// media player component with its own one-second progress timer.
#include "core/disc_titles.h"
#include "core/display_texts.h"
#include "core/player_core.h"

#include <QDir>
#include <QFile>

namespace {

// The open dialog's filter: only the descriptions are translated, never the patterns.
QString mediaFilter() {
    return display_texts::text(QT_TRANSLATE_NOOP("DisplayTexts", "Supported media files ")) +
           QStringLiteral("|*.wav;*.mid;*.rmi;*.avi;*.mpg|") +
           display_texts::text(QT_TRANSLATE_NOOP("DisplayTexts", "Wave Files (*.wav)")) +
           QStringLiteral("|*.wav|") +
           display_texts::text(QT_TRANSLATE_NOOP("DisplayTexts", "Midi Files (*.mid; *.rmi)")) +
           QStringLiteral("|*.mid;*.rmi|") +
           display_texts::text(QT_TRANSLATE_NOOP("DisplayTexts", "All files (*.*)")) +
           QStringLiteral("|*.*");
}

// Where the system keeps its sounds, when it has such a folder.
QString systemSoundFolder() {
    const QString folder = QStringLiteral("/usr/share/sounds");
    return QDir(folder).exists() ? folder : QString();
}

} // namespace

void PlayerCore::switchMode() {
    guard([this] {
        if (state_.cdMode) {
            switchToFileMode();
        } else {
            switchToCdMode();
        }
    });
}

void PlayerCore::switchToFileMode() {
    const DeviceMode modeBeforeTheSwitch = state_.mode;
    stopAtTrackStart();
    // No file yet: no place for any front end to read. The mode stays as the monitor last stored
    // it, since the Play button and P act on that: on a disc that was playing they make the
    // stopped device pause (nothing plays) and the lamp yellow.
    forgetPlace();
    state_.mode = modeBeforeTheSwitch;
    clearTrackSelector();
    clearDiscTotals();
    display_.trackLine = QString();
    discPoll_.stop();
    display_.time = QString();
    setLamp(LampColour::Stopped);
    showBar(0);
    for (TransportButton button :
         {TransportButton::Play, TransportButton::Pause, TransportButton::Stop,
          TransportButton::FastForward, TransportButton::Rewind, TransportButton::PreviousTrack,
          TransportButton::NextTrack}) {
        enable(button, false);
    }
    display_.selectorShown = false;
    display_.trackCount = display_texts::fileMode();
    display_.fileModeControls = true;
    state_.cdMode = false;
}

void PlayerCore::switchToCdMode() {
    // After a failed switch back no device is open; switching again simply retries the open.
    if (player_.isOpen()) {
        stopAtTrackStart();
    }
    clearTrackSelector();
    fileProgress_.stop();
    player_.openCdAudio();
    discPoll_.start();
    display_.trackLine = display_texts::trackPrefix();
    state_.firstPoll = true;
    state_.trackDirty = true;
    setLamp(LampColour::Stopped);
    showBar(0);
    display_.selectorShown = true;
    display_.trackCount = QString();
    display_.fileModeControls = false;
    state_.cdMode = true;
}

void PlayerCore::openFile() {
    guard([this] {
        const std::optional<QString> chosen = dialogs_.pickFile(
            FileRequest{display_texts::text(QT_TRANSLATE_NOOP("DisplayTexts", "Open File")),
                        mediaFilter(), systemSoundFolder(), lastMediaChoice_});
        if (chosen) {
            openFile(QFile::encodeName(*chosen));
        }
    });
}

void PlayerCore::openFile(const QByteArray& fileName) {
    // The dialog opens on it next time, as the toolkit shows the name.
    lastMediaChoice_ = QFile::decodeName(fileName);
    // Until it opens nothing plays: a file that fails leaves the player stopped.
    forgetPlace();
    try {
        player_.openFile(fileName.toStdString());
    } catch (...) {
        // The attempt closed the device that was open: nothing plays now, whatever did.
        showNoFile();
        throw;
    }
    ++mediumNumber_;
    if (state_.autoPlay) {
        player_.play(atTheEnd());
        setLamp(LampColour::Playing);
    }
    state_.mode = player_.mode();
    enable(TransportButton::Play, true);
    enable(TransportButton::Pause, true);
    enable(TransportButton::Stop, true);
    fileProgress_.start();
}

void PlayerCore::filePlayPause() {
    guardOnTheDevice([this] {
        state_.mode = player_.mode();
        if (state_.mode == DeviceMode::Playing) {
            player_.pauseToggle(atTheEnd());
            setLamp(LampColour::Paused);
        } else {
            player_.resume(atTheEnd());
            setLamp(LampColour::Playing);
        }
    });
}

void PlayerCore::fileProgressTick() {
    const UpdateNews news(*this);
    guard([this] { followFile(); });
    tellLampState(deviceLampState());
}

void PlayerCore::followFile() {
    // After a failed open there is nothing to follow until a file is opened.
    if (!player_.isOpen()) {
        forgetPlace();
        showNoFile();
        return;
    }
    state_.mode = player_.mode();
    state_.shownMinutes = 0;
    state_.shownSeconds = 0;

    splitMinutesSeconds(player_.length(), state_.trackMinutes, state_.trackSeconds);
    state_.trackLengthMs = player_.trackLength(1);
    state_.trackStartMs = player_.trackPosition(1);
    state_.positionMs = player_.position();

    if (state_.timeView == TimeView::Elapsed) {
        splitMinutesSeconds(state_.positionMs - state_.trackStartMs, state_.shownMinutes,
                            state_.shownSeconds);
    } else {
        splitMinutesSeconds(state_.trackLengthMs - state_.positionMs, state_.shownMinutes,
                            state_.shownSeconds);
    }

    const std::int32_t played = state_.positionMs - state_.trackStartMs;
    if (!(played < state_.trackLengthMs)) {
        // The end of the file.
        display_.trackLine = QString();
        display_.time = QString();
        showBar(0);
        setTitle(kCaption);
        return;
    }

    const QString percent = QString::number(display_.bar) + QLatin1Char('%');
    display_.trackLine = percent;
    if (state_.showInfoInTitle) {
        setTitle(timeText(state_.shownMinutes, state_.shownSeconds) + QStringLiteral("     ") +
                 percent);
    } else {
        setTitle(kCaption);
    }
    showBar(percentOf(played, state_.trackLengthMs));
}

// Nothing open, nothing playing: what any front end reads is a stopped player at no place.
void PlayerCore::forgetPlace() {
    state_.mode = DeviceMode::Stopped;
    state_.positionMs = 0;
    state_.trackStartMs = 0;
    state_.trackLengthMs = 0;
}

// The file's texts and bar empty, the lamp navy and the title no longer mirroring what played
// (one the player never wrote stays as the program start set it); the buttons keep what they had.
void PlayerCore::showNoFile() {
    display_.trackLine = QString();
    display_.time = QString();
    showBar(0);
    setLamp(LampColour::Stopped);
    if (!display_.title.isEmpty()) {
        setTitle(kCaption);
    }
}

QByteArray PlayerCore::currentFile() const {
    if (state_.cdMode || !player_.isOpen()) {
        return {};
    }
    return QByteArray::fromStdString(player_.fileName());
}

DiscText PlayerCore::fileTags() const {
    return currentFile().isEmpty() ? DiscText() : player_.discText();
}

QString PlayerCore::fileTitle() const {
    const QString title = disc_titles::trackTitle(fileTags(), 1);
    if (!title.isEmpty()) {
        return title;
    }
    const QByteArray name = currentFile();
    return QFile::decodeName(name.mid(name.lastIndexOf('/') + 1));
}
