// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: opening the CD device, applying the stored settings, and the retry while another
// program holds the drive.
#include "core/player_core.h"

void PlayerCore::retryTick() {
    guard([this] { openCdAndApplySettings(); });
    tellLampState(deviceLampState());
}

void PlayerCore::openCdAndApplySettings() {
    try {
        player_.kind = MediaKind::CdAudio;
        player_.open();
    } catch (const DeviceOpenError&) {
        showDriveInUse();
        return;
    }
    discPoll_.start();
    state_.mode = static_cast<PlayerMode>(player_.mode());
    view_.showTrackLine(QStringLiteral("Wait"));
    view_.showTime(QStringLiteral("Loading..."));
    retry_.stop();
    view_.showModeButton();
    player_.setTimeFormat(TimeFormat::Milliseconds);
    player_.setWait(false);
    state_.firstPoll = true;
    state_.trackDirty = true;
    state_.timeView = PlayerState::kCountUp;
    state_.onLastTrack = false;
    state_.cdMode = true;
    settings_ = std::make_unique<SettingsStore>(kSettingsKey);
    applyStoredSettings();
}

void PlayerCore::applyStoredSettings() {
    SettingsStore& store = *settings_;

    state_.skinSetting = store.readString(kSettingsSection, QStringLiteral("Skin"), QString());
    if (state_.skinSetting == QLatin1String("nil")) {
        view_.clearSkin();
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
        store.readInteger(kSettingsSection, QStringLiteral("Color"), 10000536);
    windowColour_ = static_cast<std::uint32_t>(colour);
    view_.showWindowColour(windowColour_);
    if (colour != 0) {
        view_.showBrushColour(windowColour_);
    }

    if (!store.readBool(kSettingsSection, QStringLiteral("ToolTips"), true)) {
        view_.showHints(false);
    }

    state_.stepSeconds = static_cast<std::uint8_t>(
        store.readInteger(kSettingsSection, QStringLiteral("Secunde"), 20));
    state_.soundSource =
        store.readInteger(kSettingsSection, QStringLiteral("SoundSource"), kPlayerOutputDevice);
    state_.autoPlay = store.readBool(kSettingsSection, QStringLiteral("AutoPlay"), false);
    state_.showInfoInTitle = store.readBool(kSettingsSection, QStringLiteral("ShowInfo"), false);

    if (store.readBool(kSettingsSection, QStringLiteral("StayOnTop"), false)) {
        view_.setStayOnTop(true);
    }

    // Start-up only shows the volume; it never changes it. Without a volume control the slider
    // keeps its place.
    std::uint32_t volume = 0;
    if (sound_ && sound_->getVolume(state_.soundSource, volume)) {
        volume_ = static_cast<int>(((volume & 0xFFFF) + (volume >> 16)) / 2);
        view_.showVolume(volume_);
    }
}

void PlayerCore::showDriveInUse() {
    discPoll_.stop();
    retry_.start();
    enableTransport(false);
    view_.showTrackLine(QStringLiteral("Wait"));
    view_.showTime(QStringLiteral("Drive in use"));
}
