// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player as the desktop session's power and notification services hear of it: while a disc
// or file plays the machine does not suspend (SleepInhibitor), and a track that starts while the
// window is not seen is announced (TrackNotifier), unless the stored value Notify is 0. It
// subscribes to the core as a view: at the end of every command and tick it reads the display's
// lamp (playing or not) and the core's queries for the track; whether the window is seen is
// asked of the program start.

#include "core/player_core.h"
#include "frontends/sleep_inhibitor.h"
#include "frontends/track_notifier.h"

#include <QDBusConnection>

#include <functional>
#include <memory>

class DesktopSessionBinding : private PlayerView {
public:
    // notify: the stored choice (notificationsWanted()); windowSeen: whether the window is shown
    // and active now.
    DesktopSessionBinding(PlayerCore& core, bool notify, std::function<bool()> windowSeen,
                          const QDBusConnection& bus = QDBusConnection::sessionBus());
    ~DesktopSessionBinding() override;
    DesktopSessionBinding(const DesktopSessionBinding&) = delete;
    DesktopSessionBinding& operator=(const DesktopSessionBinding&) = delete;

    // What the core plays now, as a notification names it.
    static NowPlaying nowPlaying(const PlayerCore& core, const PlayerDisplay& display);

private:
    void playerUpdated(const PlayerDisplay& display) override;

    PlayerCore& core_;
    std::function<bool()> windowSeen_;
    SleepInhibitor inhibitor_;
    std::unique_ptr<TrackNotifier> notifier_;
};

// The stored value Notify: whether a track that starts unseen is announced (default 1).
bool notificationsWanted();
