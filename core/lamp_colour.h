// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The status lamp's colours, as 0x00BBGGRR values.

#include <cstdint>

enum class LampColour : std::uint32_t {
    Stopped = 0x800000, // navy: stopped, tray opened, mode switched; the colour at start
    Playing = 0x00FF00, // lime: playing started, or the monitor entered a track while not stopped
    Paused = 0x00FFFF,  // yellow: paused by the user
};

// What the lamp means, for a front end that says it in words: its colour, and for the navy lamp
// whether there is a disc at all.
enum class LampState {
    NoDisc,
    Stopped,
    Playing,
    Paused,
};
