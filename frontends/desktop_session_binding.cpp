// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/desktop_session_binding.h"

#include "core/disc_titles.h"
#include "core/settings_keys.h"
#include "platform/settings/settings_store.h"

#include <iostream>

DesktopSessionBinding::DesktopSessionBinding(PlayerCore& core, bool notify,
                                             std::function<bool()> windowSeen,
                                             const QDBusConnection& bus)
    : core_(core), windowSeen_(std::move(windowSeen)), inhibitor_(bus),
      notifier_(notify ? std::make_unique<TrackNotifier>(bus) : nullptr) {
    core_.subscribe(*this);
}

DesktopSessionBinding::~DesktopSessionBinding() {
    core_.unsubscribe(*this);
}

// Playing is what the lamp means: a command sets it at once, every tick from the mode it read,
// as the desktop's media controls hear it.
void DesktopSessionBinding::playerUpdated(const PlayerDisplay& display) {
    inhibitor_.setPlaying(display.lampState == LampState::Playing);
    // Only a track that plays is announced, so nothing is gathered for it otherwise.
    if (notifier_ && display.lampState == LampState::Playing) {
        notifier_->update(nowPlaying(core_, display), windowSeen_ && windowSeen_());
    }
}

NowPlaying DesktopSessionBinding::nowPlaying(const PlayerCore& core, const PlayerDisplay& display) {
    NowPlaying now;
    now.playing = display.lampState == LampState::Playing;
    now.medium = core.mediumNumber();
    if (core.inCdMode()) {
        if (core.trackCount() > 0 && core.currentTrack() > 0) {
            now.track = core.currentTrack();
            // The disc's CD-Text, where it has any, and the names looked up online.
            now.title = disc_titles::trackTitle(core.discText(), now.track);
            now.performer = disc_titles::trackPerformer(core.discText(), now.track);
            now.cover = core.discCoverUrl();
        }
    } else if (!core.currentFile().isEmpty()) {
        // A file is a disc of one track, named by its tags or else by its name.
        const DiscText tags = core.fileTags();
        now.track = 1;
        now.title = core.fileTitle();
        now.performer = disc_titles::trackPerformer(tags, 1);
    }
    return now;
}

bool notificationsWanted() {
    try {
        return SettingsStore(kSettingsKey).readBool(kSettingsSection, settings_keys::kNotify, true);
    } catch (const SettingsError& error) {
        // A value the store cannot read leaves the default; the player starts all the same.
        std::cerr << "tonalia: " << error.what() << '\n' << std::flush;
        return true;
    }
}
