// SPDX-License-Identifier: GPL-3.0-or-later
// The disc monitor: once a second in CD mode it reads the device and brings the view up to date.
// Commands only move the device and set flags; this tick shows what happened.
#include "core/player_core.h"

void PlayerCore::discPollTick() {
    guard([this] { pollDisc(); });
    tellLampState(deviceLampState());
    if (afterTick_) {
        afterTick_();
    }
}

// A disc that reports one track is a data disc only when that track holds no audio; a disc of a
// single audio track plays like any other.
bool PlayerCore::isDataDisc() {
    return player_.tracks() == 1 && !player_.trackIsAudio(1);
}

// The titles come with the disc's table of contents, which the device has read already.
void PlayerCore::fillTrackSelector() {
    discText_ = player_.discText();
    view_.fillTrackSelector(state_.trackCount,
                            disc_titles::selectorListItems(discText_, state_.trackCount));
}

void PlayerCore::clearTrackSelector() {
    view_.clearTrackSelector();
    discText_ = DiscText();
    showSelectorHint(disc_titles::kPlainSelectorHint);
}

void PlayerCore::showSelectorHint(const QString& hint) {
    if (hint != selectorHint_) {
        selectorHint_ = hint;
        view_.showTrackSelectorHint(hint);
    }
}

void PlayerCore::showDiscTotals() {
    view_.showTrackCount(QString::number(state_.trackCount) + QStringLiteral(" Tracks"));
    fillTrackSelector();
    player_.setTimeFormat(TimeFormat::Milliseconds);
    splitMinutesSeconds(player_.length(), state_.shownMinutes, state_.shownSeconds);
    view_.showTotalTime(QStringLiteral("Total Play : ") +
                        timeText(state_.shownMinutes, state_.shownSeconds));
}

void PlayerCore::showNoPlayableDisc(const QString& why) {
    view_.showTime(why);
    if (state_.showInfoInTitle) {
        setTitle(why);
    }
    view_.showTrackLine(QStringLiteral("----------"));
    enable(TransportButton::Eject, true);
}

void PlayerCore::mediumArrived() {
    state_.trackCount = static_cast<std::uint8_t>(player_.tracks());
    if (isDataDisc()) {
        enableTransport(false);
        showNoPlayableDisc(QStringLiteral("Data Disk"));
        return;
    }
    enableTransport(true);
    fillTrackSelector();
    view_.showTrackLine(QStringLiteral("Wait"));
    view_.showTime(QStringLiteral("Loading... "));
    showBar(0);
    view_.showTrackCount(QString::number(state_.trackCount) + QStringLiteral(" Tracks"));
    player_.setTimeFormat(TimeFormat::Milliseconds);
    state_.trackDirty = true;
    splitMinutesSeconds(player_.length(), state_.shownMinutes, state_.shownSeconds);
    view_.showTotalTime(QStringLiteral("Total Play : ") +
                        timeText(state_.shownMinutes, state_.shownSeconds));
    player_.seekTo(player_.trackPosition(1));
    if (state_.autoPlay) {
        player_.play();
    }
}

void PlayerCore::showTrayOpened() {
    setLamp(LampColour::Stopped);
    clearTrackSelector();
    state_.currentTrack = 0;
    view_.showTime(QStringLiteral("No Disk"));
    if (state_.showInfoInTitle) {
        setTitle(QStringLiteral("No Disk"));
    }
    view_.showTrackLine(QStringLiteral("----------"));
    enableTransport(false);
    enable(TransportButton::Eject, true);
    view_.showTrackCount(QString());
    view_.showTotalTime(QString());
    showBar(0);
}

void PlayerCore::readTrackFigures() {
    state_.trackLengthMs = player_.trackLength(state_.currentTrack);
    splitMinutesSeconds(state_.trackLengthMs, state_.trackMinutes, state_.trackSeconds);
    view_.showTrackLine(QStringLiteral("Track: "));
    state_.discLengthMs = player_.length();
    state_.trackStartMs = player_.trackPosition(state_.currentTrack);
    state_.onLastTrack = player_.tracks() == state_.currentTrack;
    // On the last track there is no next start; the figure is then never used.
    state_.nextStartMs = player_.trackPosition(state_.currentTrack + 1);
    view_.selectTrack(state_.currentTrack - 1);
    showSelectorHint(disc_titles::selectorHint(discText_, state_.currentTrack));
}

void PlayerCore::pollDisc() {
    // The mode, fresh.
    state_.mode = static_cast<PlayerMode>(player_.mode());

    // The first tick after the device was opened.
    if (state_.firstPoll) {
        if (!hasNoMedium(state_.mode) && !isDataDisc()) {
            enableTransport(true);
            state_.trackCount = static_cast<std::uint8_t>(player_.tracks());
            showDiscTotals();
        } else {
            enableTransport(false);
            if (isDataDisc()) {
                state_.trackCount = static_cast<std::uint8_t>(player_.tracks());
                showNoPlayableDisc(QStringLiteral("Data Disk"));
            } else {
                showNoPlayableDisc(QStringLiteral("No Disk"));
            }
            showBar(0);
        }
        state_.previousMode = state_.mode;
        state_.firstPoll = false;
    }

    // The mode changed since the last tick.
    if (state_.previousMode != state_.mode) {
        if (state_.previousMode == PlayerMode::Open) {
            mediumArrived();
        }
        if (state_.mode == PlayerMode::Open) {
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
    if ((atZero || atLength) && state_.mode != PlayerMode::Stopped) {
        state_.currentTrack = findCurrentTrack(player_);
        setLamp(LampColour::Playing);
        readTrackFigures();
    }

    // The time, elapsed or remaining.
    state_.positionMs = player_.position();
    std::int32_t shown;
    if (state_.timeView == PlayerState::kCountUp) {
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
        view_.showTime(time);
        // The title shows the bar as the previous tick left it.
        if (state_.showInfoInTitle) {
            setTitle(QStringLiteral("Track [") + QString::number(state_.currentTrack) +
                     QStringLiteral("] ") + time + QStringLiteral("   ") +
                     QString::number(barPercent_) + QLatin1Char('%'));
        } else {
            setTitle(kCaption);
        }
        showBar(percentOf(intoTrack, state_.trackLengthMs));
    }
}
