// SPDX-License-Identifier: GPL-3.0-or-later
// The disc monitor: once a second in CD mode it reads the device and brings the display up to
// date. Commands move the device and show at once only what they alone know (the lamp, and an
// emptied display when the disc goes); this tick reads what happened and shows the rest.
#include "core/display_texts.h"
#include "core/player_core.h"

void PlayerCore::discPollTick() {
    const UpdateNews news(*this);
    guard([this] { pollDisc(); });
    tellLampState(deviceLampState());
    // What the device tells of the disc while it plays on (a stretch it could not read).
    if (const std::string notice = player_.takeNotice(); !notice.empty()) {
        dialogs_.showError(QString::fromStdString(notice));
    }
}

// A disc that reports one track is a data disc only when that track holds no audio; a disc of a
// single audio track plays like any other.
bool PlayerCore::isDataDisc() {
    return player_.tracks() == 1 && !player_.trackIsAudio(1);
}

// The titles come with the disc's table of contents, which the device has read already; the
// names the online lookup finds come later (core/disc_lookup.cpp).
void PlayerCore::fillTrackSelector() {
    firstTrackNumber_ = player_.discSectors().firstTrack;
    discOwnText_ = player_.discText();
    discText_ = discOwnText_;
    lookUpTitles();
    fillSelector(disc_titles::selectorListItems(discText_, state_.trackCount));
}

void PlayerCore::clearTrackSelector() {
    stopTitleLookup();
    emptySelector();
    discText_ = DiscText();
    discOwnText_ = DiscText();
    showSelectorHint(disc_titles::plainSelectorHint());
}

void PlayerCore::showSelectorHint(const QString& hint) {
    display_.selectorHint = hint;
}

// The track count and the disc's whole play time, bottom left and bottom right.
void PlayerCore::showDiscTotals() {
    display_.trackCount = display_texts::trackCount(state_.trackCount);
    player_.setTimeFormat(TimeFormat::Milliseconds);
    splitMinutesSeconds(player_.length(), state_.shownMinutes, state_.shownSeconds);
    display_.totalTime =
        display_texts::totalPlay(timeText(state_.shownMinutes, state_.shownSeconds));
}

void PlayerCore::clearDiscTotals() {
    display_.trackCount = QString();
    display_.totalTime = QString();
}

// Why there is nothing to play ("No Disk", "Data Disk") in the time label, and in the title when
// it mirrors the display.
void PlayerCore::showNoDisc(const QString& why) {
    display_.time = why;
    if (state_.showInfoInTitle) {
        setTitle(why);
    }
    display_.trackLine = display_texts::noTrackLine();
}

void PlayerCore::showLoading() {
    display_.trackLine = display_texts::wait();
    display_.time = display_texts::loadingDisc();
}

void PlayerCore::showNoPlayableDisc(const QString& why) {
    showNoDisc(why);
    enable(TransportButton::Eject, true);
}

void PlayerCore::mediumArrived() {
    ++mediumNumber_;
    state_.trackCount = static_cast<std::uint8_t>(player_.tracks());
    if (isDataDisc()) {
        enableTransport(false);
        showNoPlayableDisc(display_texts::dataDisc());
        return;
    }
    enableTransport(true);
    fillTrackSelector();
    showLoading();
    showBar(0);
    state_.trackDirty = true;
    showDiscTotals();
    player_.seekTo(player_.trackPosition(1));
    if (state_.autoPlay) {
        player_.play(atTheEnd());
    }
}

void PlayerCore::showTrayOpened() {
    setLamp(LampColour::Stopped);
    clearTrackSelector();
    state_.currentTrack = 0;
    enableTransport(false);
    showNoPlayableDisc(display_texts::noDisc());
    clearDiscTotals();
    showBar(0);
}

void PlayerCore::readTrackFigures() {
    state_.trackLengthMs = player_.trackLength(state_.currentTrack);
    splitMinutesSeconds(state_.trackLengthMs, state_.trackMinutes, state_.trackSeconds);
    display_.trackLine = display_texts::trackPrefix();
    state_.discLengthMs = player_.length();
    state_.trackStartMs = player_.trackPosition(state_.currentTrack);
    state_.onLastTrack = player_.tracks() == state_.currentTrack;
    // On the last track there is no next start; the figure is then never used.
    state_.nextStartMs = player_.trackPosition(state_.currentTrack + 1);
    selectInSelector(state_.currentTrack - 1);
    showSelectorHint(disc_titles::selectorHint(discText_, state_.currentTrack));
}

void PlayerCore::pollDisc() {
    // The mode, fresh.
    state_.mode = player_.mode();

    // The first tick after the device was opened.
    if (state_.firstPoll) {
        if (!hasNoMedium(state_.mode) && !isDataDisc()) {
            enableTransport(true);
            state_.trackCount = static_cast<std::uint8_t>(player_.tracks());
            showDiscTotals();
            fillTrackSelector();
        } else {
            enableTransport(false);
            if (isDataDisc()) {
                state_.trackCount = static_cast<std::uint8_t>(player_.tracks());
                showNoPlayableDisc(display_texts::dataDisc());
            } else {
                showNoPlayableDisc(display_texts::noDisc());
            }
            showBar(0);
        }
        state_.previousMode = state_.mode;
        state_.firstPoll = false;
    }

    // The mode changed since the last tick.
    if (state_.previousMode != state_.mode) {
        if (state_.previousMode == DeviceMode::Open) {
            mediumArrived();
        }
        if (state_.mode == DeviceMode::Open) {
            showTrayOpened();
        }
    }

    // The track and the time, while an audio disc is in (one track counted means a data disc
    // unless that track holds audio).
    if (!hasNoMedium(state_.mode) && (state_.trackCount != 1 || player_.trackIsAudio(1))) {
        updateTrackAndTime();
    }

    state_.previousMode = state_.mode;
}

void PlayerCore::updateTrackAndTime() {
    // The current track's figures, when a command or a new disc made them stale.
    if (state_.trackDirty) {
        state_.shownMinutes = 0;
        state_.shownSeconds = 0;
        state_.trackDirty = false;
        state_.currentTrack = findCurrentTrack(player_);
        readTrackFigures();
    }

    // At a track's end the shown time reaches 0:00 (counting down) or the track's length
    // (counting up): move the display on to the track now playing.
    const bool atZero = state_.shownMinutes == 0 && state_.shownSeconds == 0;
    const bool atLength =
        state_.shownMinutes == state_.trackMinutes && state_.shownSeconds == state_.trackSeconds;
    if ((atZero || atLength) && state_.mode != DeviceMode::Stopped) {
        state_.currentTrack = findCurrentTrack(player_);
        setLamp(LampColour::Playing);
        readTrackFigures();
    }

    // The time, elapsed or remaining.
    state_.positionMs = player_.position();
    std::int32_t shown;
    if (state_.timeView == TimeView::Elapsed) {
        shown = state_.positionMs - state_.trackStartMs;
    } else if (state_.onLastTrack) {
        shown = state_.discLengthMs - state_.positionMs;
    } else {
        shown = state_.nextStartMs - state_.positionMs;
    }
    splitMinutesSeconds(shown, state_.shownMinutes, state_.shownSeconds);

    // Shown only while the position lies inside the current track.
    const std::int32_t intoTrack = state_.positionMs - state_.trackStartMs;
    if (intoTrack < state_.trackLengthMs) {
        const QString time = timeText(state_.shownMinutes, state_.shownSeconds);
        display_.time = time;
        // The title shows the bar as the previous tick left it, and the track by the disc's own
        // number (a disc may start at another than 1, as a drive reports it).
        if (state_.showInfoInTitle) {
            setTitle(display_texts::trackInTitle(state_.currentTrack + firstTrackNumber_ - 1, time,
                                                 display_.bar));
        } else {
            setTitle(kCaption);
        }
        showBar(percentOf(intoTrack, state_.trackLengthMs));
    }
}
