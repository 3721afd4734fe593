// SPDX-License-Identifier: GPL-3.0-or-later
// Opening what a front end names (the desktop's "open"): a disc image becomes the disc, as when
// the command line names it; any other file plays in file mode.
#include "core/display_texts.h"
#include "core/player_core.h"

#include <stdexcept>

namespace {
// While start-up waits for the drive, the settings are not read and no mode is set up: a file
// cannot open then, and the retry goes on.
const char* const kFileWhileDriveInUse = QT_TRANSLATE_NOOP(
    "DisplayTexts",
    "The CD drive is still in use by another program; open the file again once it is free");
} // namespace

void PlayerCore::open(const QByteArray& fileName, const OpenRequest& request) {
    guard(
        [this, &fileName, &request] {
            openNamed(fileName, request.kind.value_or(player_.isDisc(fileName.toStdString())
                                                          ? NamedMedia::Disc
                                                          : NamedMedia::File));
            if (request.play) {
                playOpenedFile();
            }
        },
        request.errors);
}

void PlayerCore::openNamed(const QByteArray& fileName, NamedMedia kind) {
    if (kind == NamedMedia::Disc) {
        openDisc(fileName);
        return;
    }
    if (retry_.isActive()) {
        throw std::runtime_error(display_texts::text(kFileWhileDriveInUse).toStdString());
    }
    if (state_.cdMode) {
        switchToFileMode();
    }
    openFile(fileName);
}

// The desktop's rule: what it opens plays. A file that opened starts at once; a disc image plays
// when the next tick finds it, as auto-play does.
void PlayerCore::playOpenedFile() {
    if (state_.cdMode || !player_.isOpen()) {
        return;
    }
    if (player_.mode() != DeviceMode::Playing) {
        player_.play(atTheEnd());
        setLamp(LampColour::Playing);
        state_.mode = player_.mode();
    }
}

void PlayerCore::openDisc(const QByteArray& fileName) {
    if (retry_.isActive()) {
        // Start-up is still waiting for its drive: it goes on with this disc instead, as if the
        // command line had named it (the disc is now the drive the device opens).
        player_.openDisc(fileName.toStdString());
        openCdAndApplySettings();
        return;
    }
    const bool cdWasOpen = state_.cdMode && player_.isOpen();
    try {
        player_.openDisc(fileName.toStdString());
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
    display_.selectorShown = true;
    display_.fileModeControls = false;
    display_.modeButtonShown = true;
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
