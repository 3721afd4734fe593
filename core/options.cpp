// SPDX-License-Identifier: GPL-3.0-or-later
// The options: filling the dialog from the store, applying and storing its choices, resetting
// the skin and colour, the close that may stop the CD, and the about box.
#include "core/player_core.h"

void PlayerCore::readPreferences() {
    // Box by box: a value that cannot be read stops here, and the boxes read before it keep
    // their new state.
    struct ShowWhatWasRead {
        PlayerCore& core;
        ~ShowWhatWasRead() { core.view_.showPreferences(core.shown_); }
    } showAfterwards{*this};
    SettingsStore& store = settings();
    const QString& section = kSettingsSection;
    shown_.stopCdOnExit = store.readBool(section, QStringLiteral("StopCD"), false);
    shown_.stayOnTop = store.readBool(section, QStringLiteral("StayOnTop"), false);
    shown_.autoPlay = store.readBool(section, QStringLiteral("AutoPlay"), false);
    shown_.showInfoInTitle = store.readBool(section, QStringLiteral("ShowInfo"), true);
    shown_.toolTips = store.readBool(section, QStringLiteral("ToolTips"), true);
    // The two numbers come from the running player, not from the store.
    shown_.stepSeconds = Preferences::clampStep(state_.stepSeconds);
    shown_.soundSource =
        Preferences::clampSource(static_cast<std::int16_t>(state_.soundSource & 0xFFFF));
}

void PlayerCore::loadPreferences() {
    // At program start only "Stop CD on exit" is needed, so that closing the window can honour
    // it before the dialog was ever opened. The other boxes are read when the dialog opens, and
    // start-up has read what it uses itself, so a broken value raises no second box here. A
    // broken StopCD leaves the box unticked; opening the dialog reports it.
    try {
        shown_.stopCdOnExit =
            settings().readBool(kSettingsSection, QStringLiteral("StopCD"), false);
    } catch (const std::exception&) {
        shown_.stopCdOnExit = false;
    }
    view_.showPreferences(shown_);
}

void PlayerCore::options() {
    guard([this] {
        readPreferences();
        // Showing it while it is shown changes nothing.
        view_.showOptions();
    });
}

void PlayerCore::editPreferences(const Preferences& shown) {
    shown_ = shown;
}

void PlayerCore::applyPreferences(const Preferences& chosen) {
    shown_ = chosen;
    guard([this, chosen] { apply(chosen); });
}

void PlayerCore::apply(const Preferences& chosen) {
    // The step length and the sound source.
    state_.stepSeconds = static_cast<std::uint8_t>(chosen.stepSeconds & 0xFF);
    state_.soundSource = chosen.soundSource;
    // Stay on top, then the selected track again: changing the style loses the selection.
    view_.setStayOnTop(chosen.stayOnTop);
    view_.selectTrack(static_cast<int>(state_.currentTrack) - 1);
    // Auto-play and the taskbar title.
    state_.autoPlay = chosen.autoPlay;
    state_.showInfoInTitle = chosen.showInfoInTitle;
    if (!state_.showInfoInTitle) {
        setTitle(kCaption);
    }
    view_.showHints(chosen.toolTips);
    // Store, in this order; a failure ends the command here, with the dialog still shown.
    SettingsStore store(kSettingsKey);
    const QString& section = kSettingsSection;
    store.writeBool(section, QStringLiteral("StopCD"), chosen.stopCdOnExit);
    store.writeBool(section, QStringLiteral("StayOnTop"), chosen.stayOnTop);
    store.writeBool(section, QStringLiteral("AutoPlay"), chosen.autoPlay);
    store.writeBool(section, QStringLiteral("ShowInfo"), chosen.showInfoInTitle);
    store.writeBool(section, QStringLiteral("ToolTips"), chosen.toolTips);
    store.writeInteger(section, QStringLiteral("Secunde"), chosen.stepSeconds);
    store.writeInteger(section, QStringLiteral("SoundSource"), chosen.soundSource);
    view_.hideOptions();
}

void PlayerCore::resetSkinAndColour() {
    guard([] {
        SettingsStore store(kSettingsKey);
        store.deleteValue(kSettingsSection, QStringLiteral("Skin"));
        store.deleteValue(kSettingsSection, QStringLiteral("Color"));
    });
}

void PlayerCore::about() {
    view_.showAbout();
}

void PlayerCore::shutDown() {
    // The box holds the stored choice from program start on (loadPreferences).
    guard([this] {
        if (shown_.stopCdOnExit && player_.isOpen()) {
            player_.stop();
        }
    });
    player_.close();
}
