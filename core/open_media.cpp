// SPDX-License-Identifier: GPL-3.0-or-later
// Opening what a front end names (the desktop's "open"): a disc image becomes the disc, as when
// the command line names it; any other file plays in file mode.
#include "core/player_core.h"

void PlayerCore::openMedia(const QString& path) {
    guard([this, &path] {
        if (player_.isDisc(path.toStdString())) {
            openDisc(path);
            return;
        }
        if (state_.cdMode) {
            switchToFileMode();
        }
        openFile(path);
    });
}

void PlayerCore::openDisc(const QString& path) {
    if (retry_.isActive()) {
        // Start-up is still waiting for its drive: it goes on with this disc instead, as if the
        // command line had named it (the disc is now the drive the device opens).
        player_.openDisc(path.toStdString());
        openCdAndApplySettings();
        return;
    }
    const bool cdWasOpen = state_.cdMode && player_.isOpen();
    try {
        player_.openDisc(path.toStdString());
    } catch (const DeviceOpenError&) {
        if (cdWasOpen) {
            // The drive that was open has been opened afresh, or is held by another player now.
            if (player_.isOpen()) {
                showNewDisc();
            } else {
                showDriveInUse();
            }
        }
        throw;
    }
    retry_.stop();
    if (!state_.cdMode) {
        leaveFileMode();
    }
    showNewDisc();
}

void PlayerCore::leaveFileMode() {
    fileProgress_.stop();
    player_.autoRewind = false;
    views_.showTrackSelector(true);
    views_.showFileModeControls(false);
    views_.showModeButton();
    state_.cdMode = true;
}

// The old disc's figures go at once; the next tick finds the new disc as one just put in (and
// plays it when auto-play is on).
void PlayerCore::showNewDisc() {
    clearTrackSelector();
    state_.currentTrack = 0;
    setLamp(LampColour::Stopped);
    enableTransport(false);
    enable(TransportButton::Eject, true);
    showLoading();
    clearDiscTotals();
    showBar(0);
    state_.trayOpenedByUs = false;
    state_.firstPoll = false;
    state_.trackDirty = true;
    state_.mode = DeviceMode::Open;
    state_.previousMode = DeviceMode::Open;
    discPoll_.start();
}
