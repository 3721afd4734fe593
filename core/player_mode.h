// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The device mode as the player compares it. A device may report any small number; the ones the
// player acts on are named here.

#include <cstdint>

enum class PlayerMode : std::uint8_t {
    NotReady = 0,
    Stopped = 1,
    Playing = 2,
    Recording = 3,
    Seeking = 4,
    Paused = 5,
    Open = 6, // the tray is open or there is no medium
};

// Not ready or open: no medium the player can show.
constexpr bool hasNoMedium(PlayerMode mode) {
    return mode == PlayerMode::NotReady || mode == PlayerMode::Open;
}
