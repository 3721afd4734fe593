// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: opening the CD device, applying the stored settings, and the retry while another
// program holds the drive.
#include "core/display_texts.h"
#include "core/player_core.h"
#include "core/settings_keys.h"

void PlayerCore::retryTick() {
    const UpdateNews news(*this);
    guard([this] { openCdAndApplySettings(); });
    tellLampState(deviceLampState());
}

void PlayerCore::openCdAndApplySettings() {
    try {
        player_.openCdAudio();
    } catch (const DeviceOpenError&) {
        showDriveInUse();
        return;
    }
    discPoll_.start();
    state_.mode = player_.mode();
    display_.trackLine = display_texts::wait();
    display_.time = display_texts::loadingDrive();
    retry_.stop();
    display_.modeButtonShown = true;
    player_.setTimeFormat(TimeFormat::Milliseconds);
    player_.setWait(false);
    state_.firstPoll = true;
    state_.trackDirty = true;
    state_.timeView = TimeView::Elapsed;
    state_.onLastTrack = false;
    state_.cdMode = true;
    settings_ = std::make_unique<SettingsStore>(kSettingsKey);
    applyStoredSettings();
}

void PlayerCore::applyStoredSettings() {
    SettingsStore& store = *settings_;
    // First, so that no stored value that fails to load leaves the output at full volume.
    restoreOutputVolume();

    state_.skinSetting = store.readString(kSettingsSection, settings_keys::kSkin, QString());
    if (state_.skinSetting == settings_keys::kNoSkin) {
        requestWindow().clearSkin();
    } else if (!state_.skinSetting.isEmpty()) {
        // A skin that moved or broke is reported, and the built-in picture stays; the other
        // preferences still apply.
        try {
            loadSkin(state_.skinSetting);
        } catch (const std::exception& error) {
            dialogs_.showError(QString::fromUtf8(error.what()));
        }
    }

    const std::int32_t colour =
        store.readInteger(kSettingsSection, settings_keys::kColour, 10000536);
    display_.windowColour = static_cast<std::uint32_t>(colour);
    if (colour != 0) {
        display_.brushColour = display_.windowColour;
    }

    if (!store.readBool(kSettingsSection, settings_keys::kToolTips, true)) {
        display_.hintsShown = false;
    }

    state_.stepSeconds = static_cast<std::uint8_t>(
        store.readInteger(kSettingsSection, settings_keys::kStepSeconds, 20));
    state_.soundSource =
        store.readInteger(kSettingsSection, settings_keys::kSoundSource, kPlayerOutputDevice);
    state_.autoPlay = store.readBool(kSettingsSection, settings_keys::kAutoPlay, false);
    state_.showInfoInTitle =
        store.readBool(kSettingsSection, settings_keys::kShowInfoInTitle, false);
    player_.setDeEmphasis(store.readBool(kSettingsSection, settings_keys::kDeEmphasis, true));

    if (store.readBool(kSettingsSection, settings_keys::kStayOnTop, false)) {
        display_.stayOnTop = true;
    }

    // Start-up only shows the volume; it never changes it. Without a volume control the slider
    // keeps its place.
    std::uint32_t volume = 0;
    if (sound_ && sound_->getVolume(state_.soundSource, volume)) {
        display_.volume = static_cast<int>(((volume & 0xFFFF) + (volume >> 16)) / 2);
    }
}

void PlayerCore::showDriveInUse() {
    discPoll_.stop();
    retry_.start();
    enableTransport(false);
    display_.trackLine = display_texts::wait();
    display_.time = display_texts::driveInUse();
}
