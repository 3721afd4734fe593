// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound/output_volume.h"

#include <atomic>
#include <map>
#include <mutex>

namespace output_volume {
namespace {
std::atomic<std::uint32_t> current{0xFFFFFFFFu};
// Guards the listeners and nextToken; the listeners are called with it held, so none runs
// once removeListener has returned.
std::mutex listenersLock;
std::map<int, Listener>& listeners() { // guarded by listenersLock
    static std::map<int, Listener> all;
    return all;
}
int nextToken = 1; // guarded by listenersLock
} // namespace

std::uint32_t get() {
    return current.load();
}

void set(std::uint32_t volume) {
    current.store(volume);
    std::lock_guard<std::mutex> lock(listenersLock);
    for (auto& [token, listener] : listeners()) {
        listener(volume);
    }
}

double gainOf(std::uint32_t volume) {
    const double left = volume & 0xFFFF;
    const double right = volume >> 16;
    return (left + right) / 2.0 / 65535.0;
}

int addListener(Listener listener) {
    std::lock_guard<std::mutex> lock(listenersLock);
    const int token = nextToken++;
    listeners()[token] = std::move(listener);
    return token;
}

void removeListener(int token) {
    std::lock_guard<std::mutex> lock(listenersLock);
    listeners().erase(token);
}

} // namespace output_volume
