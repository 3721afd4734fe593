// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The choices of the options dialog, as one value the dialog and the core exchange.

#include <algorithm>
#include <cstdint>

struct Preferences {
    bool stopCdOnExit = false;
    bool stayOnTop = false;
    bool autoPlay = false;
    bool showInfoInTitle = false;
    bool toolTips = false;
    std::int16_t stepSeconds = 20; // seconds of a rewind or fast-forward step
    std::int16_t soundSource = 5;  // the sound source of the volume slider

    // The ranges of the two numbers; a number outside its range is taken to the nearest end.
    static constexpr std::int16_t kStepMin = 1;
    static constexpr std::int16_t kStepMax = 60;
    static constexpr std::int16_t kSourceMin = 1;
    static constexpr std::int16_t kSourceMax = 5;
    static std::int16_t clampStep(int value) {
        return static_cast<std::int16_t>(std::clamp<int>(value, kStepMin, kStepMax));
    }
    static std::int16_t clampSource(int value) {
        return static_cast<std::int16_t>(std::clamp<int>(value, kSourceMin, kSourceMax));
    }

    bool operator==(const Preferences&) const = default;
};
