// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/device_ids.h"

#include <map>

namespace {
// The table and the next identifier: UI thread only, as every device call.
std::map<std::uint16_t, MediaDevice*>& table() {
    static std::map<std::uint16_t, MediaDevice*> devices;
    return devices;
}
std::uint16_t nextId = 1;
} // namespace

namespace device_ids {

std::uint16_t add(MediaDevice* device) {
    auto& devices = table();
    // Identifiers count up and skip 0 and those still in use when they wrap.
    while (nextId == 0 || devices.count(nextId) != 0) {
        ++nextId;
    }
    const std::uint16_t id = nextId++;
    devices[id] = device;
    return id;
}

void remove(std::uint16_t id) {
    table().erase(id);
}

MediaDevice* find(std::uint16_t id) {
    const auto it = table().find(id);
    return it == table().end() ? nullptr : it->second;
}

} // namespace device_ids
