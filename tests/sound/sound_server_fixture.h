// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixture of every test that needs a real sound server: a private server started for the
// test (the test is skipped, saying why, when it cannot start) and a recording of its sink.

#include "platform/media/media_device.h"
#include "sound/monitor_recorder.h"
#include "sound/private_sound_server.h"
#include "sound/test_audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace sound_test {

// Waits for the condition, up to `bound`; true when it held. Bounds are ten times and more what
// the wait takes on an idle machine, so they hold while other jobs keep the cores busy.
inline bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds bound) {
    const auto end = std::chrono::steady_clock::now() + bound;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

class WithSoundServer : public testing::Test {
protected:
    void SetUp() override {
        if (!server.start()) {
            GTEST_SKIP() << "no private sound server here, so nothing can be heard: "
                         << server.why();
        }
        startRecording();
    }

    // A new recording (the old one, if any, ends).
    void startRecording() {
        recorder = std::make_unique<MonitorRecorder>(server.address());
        ASSERT_TRUE(recorder->start()) << recorder->why();
    }

    // Waits until the recording holds at least `frames` frames.
    bool recorded(std::size_t frames, std::chrono::milliseconds bound) {
        return waitFor([&] { return recorder->frameCount() >= frames; }, bound);
    }

    // Waits until sound was heard and the recording has gone on silent for half a second after
    // it: all that was played has come through the server (a gap of that length, which no test
    // allows, would end the wait early and show as a loss).
    bool soundEnded(std::chrono::milliseconds bound) {
        return waitFor(
            [&] {
                const std::vector<Frame> frames = recorder->frames();
                const auto last =
                    std::find_if(frames.rbegin(), frames.rend(), [](Frame f) { return f != 0; });
                return last != frames.rend() &&
                       last - frames.rbegin() >= static_cast<std::ptrdiff_t>(kFramesPerSecond / 2);
            },
            bound);
    }

    // Plays the disc from where the device stands to its end, and waits until all of it (its
    // `frames` frames) has reached the recording.
    void playToTheEnd(MediaDevice& device, std::size_t frames) {
        using namespace std::chrono_literals;
        device.play();
        ASSERT_TRUE(waitFor([&] { return device.mode() == DeviceMode::Stopped; }, 60s))
            << "the disc does not play to its end";
        ASSERT_TRUE(heardFrames(frames, 60s)) << "frames were lost";
    }

    // Waits until the recording holds `frames` frames of sound, and a quarter second after.
    bool heardFrames(std::size_t frames, std::chrono::milliseconds bound) {
        const bool heard = waitFor(
            [&] {
                const std::vector<Frame> all = recorder->frames();
                return static_cast<std::size_t>(std::count_if(
                           all.begin(), all.end(), [](Frame f) { return f != 0; })) >= frames;
            },
            bound);
        return heard && recorded(recorder->frameCount() + kFramesPerSecond / 4, bound);
    }

    PrivateSoundServer server;
    std::unique_ptr<MonitorRecorder> recorder;
};

} // namespace sound_test
