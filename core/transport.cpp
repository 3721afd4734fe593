// SPDX-License-Identifier: GPL-3.0-or-later
// The transport commands, and the buttons whose meaning follows the mode. Each moves the device
// and shows at once only the lamp (and Eject the emptied display, Next Track the bar at 0); the
// monitor's next tick shows the rest. They act on the mode the monitor last stored, except
// seekInTrack (and so seekToBar), which asks the device. In file mode with nothing open they do
// nothing (guardOnTheDevice).
#include "core/display_texts.h"
#include "core/player_core.h"

void PlayerCore::pausePressed() {
    if (state_.cdMode) {
        playPause();
    } else {
        filePlayPause();
    }
}

void PlayerCore::ejectPressed() {
    if (state_.cdMode) {
        eject();
    } else {
        openFile();
    }
}

void PlayerCore::playPause() {
    guardOnTheDevice([this] {
        if (state_.mode == DeviceMode::Playing) {
            player_.pauseToggle(atTheEnd());
            setLamp(LampColour::Paused);
        } else if (state_.mode == DeviceMode::Stopped) {
            player_.play(atTheEnd());
            setLamp(LampColour::Playing);
        }
    });
}

void PlayerCore::playOrResume() {
    if (!state_.cdMode || state_.mode != DeviceMode::Paused) {
        pausePressed();
        return;
    }
    guard([this] {
        player_.pauseToggle(atTheEnd());
        setLamp(LampColour::Playing);
    });
}

void PlayerCore::stopAtTrackStart() {
    player_.stop();
    player_.seekTo(player_.trackPosition(state_.currentTrack));
    setLamp(LampColour::Stopped);
}

void PlayerCore::stop() {
    guardOnTheDevice([this] { stopAtTrackStart(); });
}

void PlayerCore::eject() {
    guardOnTheDevice([this] { ejectOrClose(); });
}

void PlayerCore::ejectOrClose() {
    if (state_.trayOpenedByUs) {
        // The player opened the tray, so the same command closes it.
        player_.closeTray();
        state_.trayOpenedByUs = false;
        return;
    }
    clearTrackSelector();
    showNoDisc(display_texts::noDisc());
    showBar(0);
    enable(TransportButton::Eject, true);
    state_.trackDirty = true;
    setLamp(LampColour::Stopped);
    state_.trayOpenedByUs = true;
    player_.eject();
}

void PlayerCore::stepBy(std::int32_t deltaMs) {
    const DeviceMode before = state_.mode;
    state_.trackDirty = true;
    player_.pauseToggle(atTheEnd());
    const std::int32_t from = player_.position();
    // Signed 32-bit arithmetic without clamping: the device refuses a place off the disc.
    player_.seekTo(static_cast<std::int32_t>(static_cast<std::uint32_t>(from) +
                                             static_cast<std::uint32_t>(deltaMs)));
    if (before == DeviceMode::Playing) {
        player_.play(atTheEnd());
    }
}

void PlayerCore::rewind() {
    guardOnTheDevice([this] { stepBy(-static_cast<std::int32_t>(state_.stepSeconds) * 1000); });
}

void PlayerCore::fastForward() {
    guardOnTheDevice([this] { stepBy(static_cast<std::int32_t>(state_.stepSeconds) * 1000); });
}

void PlayerCore::previousTrack() {
    guardOnTheDevice([this] {
        state_.trackDirty = true;
        player_.pauseToggle(atTheEnd());
        if (state_.currentTrack == 0 || state_.currentTrack == 1) {
            player_.seekTo(player_.trackPosition(player_.tracks()));
            state_.onLastTrack = true;
        } else {
            player_.seekTo(player_.trackPosition(state_.currentTrack - 1));
            state_.onLastTrack = false;
        }
        if (state_.mode == DeviceMode::Playing) {
            player_.resume(atTheEnd());
        }
        state_.shownMinutes = 0;
        state_.shownSeconds = 0;
    });
}

void PlayerCore::nextTrack() {
    guardOnTheDevice([this] {
        showBar(0);
        player_.pauseToggle(atTheEnd());
        state_.onLastTrack = false;
        state_.trackDirty = true;
        if (player_.tracks() > state_.currentTrack) {
            player_.seekTo(player_.trackPosition(state_.currentTrack + 1));
        } else {
            player_.seekTo(player_.trackPosition(1));
        }
        if (state_.mode == DeviceMode::Playing) {
            player_.resume(atTheEnd());
        }
    });
}

void PlayerCore::pickTrack(int index) {
    guardOnTheDevice([this, index] {
        if (index + 1 == state_.currentTrack) {
            return;
        }
        player_.stop();
        player_.seekTo(player_.trackPosition(index + 1));
        state_.trackDirty = true;
        player_.play(atTheEnd());
    });
}

// In file mode the bar is the file's, whatever track the disc had been on.
void PlayerCore::seekToBar(int x, int barWidth) {
    guardOnTheDevice([this, x, barWidth] {
        const int track = state_.cdMode ? state_.currentTrack : 1;
        seekInTrack(scaledRound(x, player_.trackLength(track), barWidth));
    });
}

// The device seeks only while it stands still, so a playing disc pauses for the seek and plays on.
// In file mode the file is the one track.
void PlayerCore::seekInTrack(std::int32_t ms) {
    guardOnTheDevice([this, ms] {
        bool playAfter = false;
        if (player_.mode() != DeviceMode::Stopped) {
            player_.pauseToggle(atTheEnd());
            playAfter = true;
        }
        const int track = state_.cdMode ? state_.currentTrack : 1;
        player_.seekTo(player_.trackPosition(track) + ms);
        if (playAfter) {
            player_.play(atTheEnd());
        }
    });
}

void PlayerCore::toggleTimeView() {
    const UpdateNews news(*this);
    state_.timeView =
        state_.timeView == TimeView::Elapsed ? TimeView::Remaining : TimeView::Elapsed;
}
