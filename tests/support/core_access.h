// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reaches into the player core's state, for tests that arrange a state no command reaches (a
// track length the device failed to report, a step length never stored) or read a flag that the
// next tick would only show indirectly.

#include "core/player_core.h"

#include <ostream>

struct PlayerCoreTestAccess {
    static PlayerState& state(PlayerCore& core) { return core.state_; }
    static const QString& lastSkinChoice(PlayerCore& core) { return core.lastSkinChoice_; }
    static std::uint32_t lastColourChoice(PlayerCore& core) { return core.lastColourChoice_; }
};

inline PlayerState& ps(PlayerCore& core) {
    return PlayerCoreTestAccess::state(core);
}

// Modes read as the numbers the devices report.
inline bool operator==(PlayerMode mode, int number) {
    return static_cast<int>(mode) == number;
}
inline void PrintTo(PlayerMode mode, std::ostream* out) {
    *out << static_cast<int>(mode);
}
