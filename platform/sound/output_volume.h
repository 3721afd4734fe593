// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's own output volume (sound source 5), shared by every pipeline that makes sound.
// Pipelines read it when they start and follow changes through a listener.

#include <cstdint>
#include <functional>

namespace output_volume {

// Current volume, 32-bit two-channel value. Any thread.
std::uint32_t get();
// Sets the volume and tells the listeners. Any thread.
void set(std::uint32_t volume);
// Gain 0.0 to 1.0 for a two-channel value (the mean of both channels).
double gainOf(std::uint32_t volume);

using Listener = std::function<void(std::uint32_t volume)>;
// Adds a listener; returns a token for removeListener. Any thread.
int addListener(Listener listener);
void removeListener(int token);

} // namespace output_volume
