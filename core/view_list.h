// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The views subscribed to the player, told in the order they subscribed. UI thread only; a view
// subscribes and unsubscribes itself only, never from inside playerUpdated.

#include "core/player_view.h"

#include <algorithm>
#include <vector>

class ViewList {
public:
    void add(PlayerView& view) { views_.push_back(&view); }
    void remove(PlayerView& view) { std::erase(views_, &view); }
    void playerUpdated(const PlayerDisplay& display) {
        for (PlayerView* view : views_) {
            view->playerUpdated(display);
        }
    }

private:
    std::vector<PlayerView*> views_;
};
