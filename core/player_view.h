// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a front end follows the player: once a command or a tick has ended, every subscribed view
// (PlayerCore::subscribe) hears playerUpdated with the player's display, in the order they
// subscribed, and draws or publishes what it needs of it. UI thread; a view never calls back
// into the core from it, nor subscribes or unsubscribes there.

#include "core/player_display.h"

class PlayerView {
public:
    virtual ~PlayerView() = default;
    virtual void playerUpdated(const PlayerDisplay& display) = 0;
};
