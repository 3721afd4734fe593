// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the file device's tests share: the generated media, a factory that opens only files, and
// waiting on a condition with a deadline while Qt's events are delivered.

#include "build_paths.h"
#include "platform/media/file/file_device.h"
#include "platform/media/media_player.h"
#include "support/deadline.h"

#include <QCoreApplication>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace file_test {

inline std::string media(const std::string& name) {
    return std::string(TONALIA_TEST_DATA_DIR) + "/media/" + name;
}

// The component's factory for these tests: files through the real file device, no CD.
class FileOnlyFactory : public MediaDeviceFactory {
public:
    std::unique_ptr<MediaDevice> openCdAudio() override {
        throw DeviceOpenError("No CD device in the file device tests");
    }
    std::unique_ptr<MediaDevice> openFile(const std::string& path) override {
        return openFileDevice(path);
    }
};

// A media player component on the file device.
inline std::unique_ptr<MediaPlayer> filePlayer() {
    auto player = std::make_unique<MediaPlayer>(std::make_shared<FileOnlyFactory>());
    return player;
}

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Polls condition() until it holds or until the end; returns whether it held.
template <typename Condition> bool pollUntil(Condition condition, Clock::time_point end) {
    for (;;) {
        QCoreApplication::processEvents();
        if (condition()) {
            return true;
        }
        if (Clock::now() >= end) {
            return false;
        }
        std::this_thread::sleep_for(milliseconds(5)); // the polling interval
    }
}

// Waits until condition() holds, which it does within `idle` on an idle machine (the deadline is
// kDeadlineFactor times that); returns whether it held.
template <typename Condition> bool waitUntil(Condition condition, milliseconds idle) {
    return pollUntil(condition, Clock::now() + idle * kDeadlineFactor);
}

// Whether condition() holds all the time until the span passes (the span is not stretched).
template <typename Condition> bool holdsFor(Condition condition, milliseconds span) {
    return !pollUntil([&] { return !condition(); }, Clock::now() + span);
}

inline double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

} // namespace file_test
