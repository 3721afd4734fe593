// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Volume by device number, the way the volume slider addresses sound sources. A volume is one
// 32-bit value: the left channel in the low 16 bits, the right in the high 16 bits, 0 to 65535.

#include <cstdint>
#include <memory>

class AuxAudio {
public:
    virtual ~AuxAudio() = default;
    // Reads device's volume into volume. False (volume untouched) when the device has no
    // volume control. UI thread; never blocks on more than the mixer.
    virtual bool getVolume(std::int32_t device, std::uint32_t& volume) = 0;
    // Sets device's volume. False when the device has no volume control. UI thread.
    virtual bool setVolume(std::int32_t device, std::uint32_t volume) = 0;
};

// Number of the player's own output, the default sound source.
inline constexpr std::int32_t kPlayerOutputDevice = 5;
