// SPDX-License-Identifier: GPL-3.0-or-later
// The skin, colour and volume commands.
#include "core/display_texts.h"
#include "core/player_core.h"
#include "core/settings_keys.h"
#include "platform/pictures/picture_loader.h"

#include <QFileInfo>

void PlayerCore::loadSkin(const QString& path) {
    // The loader raises before anything changes, so a broken file leaves the old picture.
    requestWindow().showSkin(loadPicture(path));
}

void PlayerCore::selectSkin() {
    guard([this] {
        FileRequest request;
        request.title = display_texts::text(QT_TRANSLATE_NOOP("DisplayTexts", "Select a skin"));
        request.filter = display_texts::text(QT_TRANSLATE_NOOP("DisplayTexts", "Suported Skins")) +
                         QStringLiteral("|*.bmp");
        request.previous = lastSkinChoice_;
        const std::optional<QString> chosen = dialogs_.pickFile(request);
        if (!chosen) {
            return;
        }
        const QString path = QFileInfo(*chosen).absoluteFilePath();
        // The dialog opens on this choice next time, whether or not the picture loads.
        lastSkinChoice_ = path;
        // A picture that cannot be loaded raises here: the old one stays and nothing is stored.
        loadSkin(path);
        settings().writeString(kSettingsSection, settings_keys::kSkin, path);
    });
}

void PlayerCore::removeSkin() {
    guard([this] {
        requestWindow().clearSkin();
        settings_ = std::make_unique<SettingsStore>(kSettingsKey);
        settings_->writeString(kSettingsSection, settings_keys::kSkin, settings_keys::kNoSkin);
    });
}

void PlayerCore::selectColour() {
    guard([this] {
        const std::optional<std::uint32_t> chosen = dialogs_.pickColour(lastColourChoice_);
        if (!chosen) {
            return;
        }
        lastColourChoice_ = *chosen;
        display_.windowColour = *chosen;
        display_.brushColour = display_.windowColour;
        // In file mode the selector is hidden and cannot take the focus; it is left out and the
        // colour is still stored.
        requestWindow().focusBrushedControls();
        settings().writeInteger(kSettingsSection, settings_keys::kColour,
                                static_cast<std::int32_t>(display_.windowColour));
    });
}

void PlayerCore::setVolume(int position) {
    const UpdateNews news(*this);
    // Both channels: the position in the low 16 bits (left) and in the high 16 bits (right).
    display_.volume = position;
    // Whoever set it (the slider, the desktop), every slider shows it without a change of its own.
    const auto level = static_cast<std::uint32_t>(position) & 0xFFFF;
    if (sound_ && sound_->setVolume(state_.soundSource, level * 65537u) &&
        state_.soundSource == kPlayerOutputDevice) {
        // The player's own output starts at full volume in every run unless it is stored; the
        // system mixer keeps its own levels.
        unstoredOutputVolume_ = static_cast<int>(level);
        outputVolumeRest_.start();
    }
}

void PlayerCore::restoreOutputVolume() {
    if (outputVolumeRestored_ || !sound_) {
        return;
    }
    // Once: a later start-up step (the retry) must not undo what the user set since.
    outputVolumeRestored_ = true;
    std::int32_t level = -1;
    try {
        level = settings().readInteger(kSettingsSection, settings_keys::kOutputVolume, -1);
    } catch (const SettingsError&) {
        return; // a value that is not text is no level: full volume, as without one
    }
    if (level < 0 || level > 0xFFFF) {
        return; // nothing stored, or no level the slider can set: full volume
    }
    // Whichever source the slider sets now, the player's own output sounds as the user left it.
    sound_->setVolume(kPlayerOutputDevice, static_cast<std::uint32_t>(level) * 65537u);
}

void PlayerCore::storeOutputVolume() {
    outputVolumeRest_.stop();
    if (!unstoredOutputVolume_) {
        return;
    }
    const int level = *unstoredOutputVolume_;
    unstoredOutputVolume_.reset();
    settings().writeInteger(kSettingsSection, settings_keys::kOutputVolume, level);
}
