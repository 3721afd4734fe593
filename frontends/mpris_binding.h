// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player as the desktop's media controls see it: answers the MPRIS adapter's questions from
// the core's queries and runs the core's own commands, the ones the window's buttons run. It owns
// the adapter and subscribes to the core as a view like any front end; at the end of every
// command and tick (PlayerView::playerUpdated) it refreshes the adapter, which reads back what
// it publishes, so the desktop follows the player. It knows no window: raising and closing one are
// handed in by the program start.

#include "core/player_core.h"
#include "mpris/media_control.h"
#include "mpris/mpris_service.h"

#include <QDBusConnection>

#include <functional>
#include <memory>

class MprisBinding : public mpris::MediaControl, private PlayerView {
public:
    struct WindowActions {
        std::function<void()> raise;
        std::function<void()> quit;
    };

    // On the user's session bus, when there is one.
    MprisBinding(PlayerCore& core, WindowActions window);
    // On the given bus (the tests' private one).
    MprisBinding(PlayerCore& core, WindowActions window, const QDBusConnection& bus);
    ~MprisBinding() override;
    MprisBinding(const MprisBinding&) = delete;
    MprisBinding& operator=(const MprisBinding&) = delete;

    mpris::MprisService& service() { return *service_; }

    mpris::PlaybackStatus playbackStatus() const override;
    mpris::Abilities abilities() const override;
    std::int64_t positionUs() const override;
    mpris::TrackMetadata currentTrack() const override;
    double volume() const override;

    void playPause() override;
    void play() override;
    void pause() override;
    void stop() override;
    void next() override;
    void previous() override;
    void setPositionUs(std::int64_t us) override;
    void openFile(const QByteArray& fileName) override;
    void setVolume(double volume) override;
    void raise() override;
    void quit() override;

private:
    void playerUpdated(const PlayerDisplay& display) override;
    bool hasFile() const;

    PlayerCore& core_;
    WindowActions window_;
    std::unique_ptr<mpris::MprisService> service_;
};
