// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Open devices are known by a 16-bit identifier, as the program's own commands address them.

#include "platform/media/media_device.h"

#include <cstdint>

namespace device_ids {
// Registers an open device and returns its identifier (never 0). UI thread.
std::uint16_t add(MediaDevice* device);
// Forgets an identifier. UI thread.
void remove(std::uint16_t id);
// The device with this identifier, or nullptr. UI thread.
MediaDevice* find(std::uint16_t id);
} // namespace device_ids
