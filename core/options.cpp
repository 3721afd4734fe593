// SPDX-License-Identifier: GPL-3.0-or-later
// The options: filling the dialog from the store, applying and storing its choices, resetting
// the skin and colour, and the close that may stop the CD.
#include "core/player_core.h"
#include "core/settings_keys.h"
#include "platform/locale/our_text.h"

#include <cstdio>

void PlayerCore::readPreferences() {
    // Box by box: a value that cannot be read stops here, and the boxes read before it keep
    // their new state.
    SettingsStore& store = settings();
    const QString& section = kSettingsSection;
    display_.preferences.stopCdOnExit =
        store.readBool(section, settings_keys::kStopCdOnExit, false);
    display_.preferences.stayOnTop = store.readBool(section, settings_keys::kStayOnTop, false);
    display_.preferences.autoPlay = store.readBool(section, settings_keys::kAutoPlay, false);
    display_.preferences.showInfoInTitle =
        store.readBool(section, settings_keys::kShowInfoInTitle, true);
    display_.preferences.toolTips = store.readBool(section, settings_keys::kToolTips, true);
    // The two numbers come from the running player, not from the store.
    display_.preferences.stepSeconds = Preferences::clampStep(state_.stepSeconds);
    display_.preferences.soundSource =
        Preferences::clampSource(static_cast<std::int16_t>(state_.soundSource & 0xFFFF));
}

void PlayerCore::loadPreferences() {
    const UpdateNews news(*this);
    // At program start only "Stop CD on exit" is needed, so that closing the window can honour
    // it before the dialog was ever opened. The other boxes are read when the dialog opens, and
    // start-up has read what it uses itself, so a broken value raises no second box here. A
    // broken StopCD leaves the box unticked; opening the dialog reports it.
    try {
        display_.preferences.stopCdOnExit =
            settings().readBool(kSettingsSection, settings_keys::kStopCdOnExit, false);
    } catch (const std::exception&) {
        display_.preferences.stopCdOnExit = false;
    }
}

void PlayerCore::options() {
    guard([this] {
        readPreferences();
        // Showing it while it is shown changes nothing.
        requestWindow().showOptions();
    });
}

void PlayerCore::editPreferences(const Preferences& shown) {
    // Every front end then shows what the dialog shows, so a refill from the store is news.
    const UpdateNews news(*this);
    display_.preferences = shown;
}

void PlayerCore::applyPreferences(const Preferences& chosen) {
    display_.preferences = chosen;
    guard([this, chosen] { apply(chosen); });
}

void PlayerCore::apply(const Preferences& chosen) {
    // The step length and the sound source.
    state_.stepSeconds = static_cast<std::uint8_t>(chosen.stepSeconds & 0xFF);
    state_.soundSource = chosen.soundSource;
    // Stay on top, then the selected track again: changing the style loses the selection.
    display_.stayOnTop = chosen.stayOnTop;
    selectInSelector(static_cast<int>(state_.currentTrack) - 1);
    // Auto-play and the taskbar title.
    state_.autoPlay = chosen.autoPlay;
    state_.showInfoInTitle = chosen.showInfoInTitle;
    if (!state_.showInfoInTitle) {
        setTitle(kCaption);
    }
    display_.hintsShown = chosen.toolTips;
    // Store, in this order; a failure ends the command here, with the dialog still shown.
    SettingsStore store(kSettingsKey);
    const QString& section = kSettingsSection;
    store.writeBool(section, settings_keys::kStopCdOnExit, chosen.stopCdOnExit);
    store.writeBool(section, settings_keys::kStayOnTop, chosen.stayOnTop);
    store.writeBool(section, settings_keys::kAutoPlay, chosen.autoPlay);
    store.writeBool(section, settings_keys::kShowInfoInTitle, chosen.showInfoInTitle);
    store.writeBool(section, settings_keys::kToolTips, chosen.toolTips);
    store.writeInteger(section, settings_keys::kStepSeconds, chosen.stepSeconds);
    store.writeInteger(section, settings_keys::kSoundSource, chosen.soundSource);
    requestWindow().hideOptions();
}

void PlayerCore::resetSkinAndColour() {
    guard([] {
        SettingsStore store(kSettingsKey);
        store.deleteValue(kSettingsSection, settings_keys::kSkin);
        store.deleteValue(kSettingsSection, settings_keys::kColour);
    });
}

void PlayerCore::shutDown() {
    const UpdateNews news(*this);
    // No box while the window closes: a volume that cannot be stored is told on stderr.
    try {
        storeOutputVolume();
    } catch (const std::exception& error) {
        //: %1 is why the volume could not be written to the settings
        const std::string why =
            ourText("Options", QT_TRANSLATE_NOOP("Options", "the volume is not stored: %1"),
                    {error.what()});
        std::fprintf(stderr, "tonalia: %s\n", why.c_str());
    }
    // The box holds the stored choice from program start on (loadPreferences).
    guard([this] {
        if (display_.preferences.stopCdOnExit && player_.isOpen()) {
            player_.stop();
        }
    });
    player_.close();
}
