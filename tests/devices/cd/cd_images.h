// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The generated test discs, each used from a copy of its own: the device locks the image it
// plays, and tests run side by side.

#include "build_paths.h"
#include "platform/media/cd/cd_device.h"
#include "platform/media/media_player.h"
#include "support/deadline.h"
#include "support/thread_sanitizer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace cd_test {

// Opens every CD through the real CD device on one drive or image; opens no files.
class SingleDrive : public MediaDeviceFactory {
public:
    explicit SingleDrive(std::string drive) : drive_(std::move(drive)) {}
    std::unique_ptr<MediaDevice> openCdAudio() override { return openCdDevice(drive_); }
    std::unique_ptr<MediaDevice> openFile(const std::string&) override { return nullptr; }

private:
    std::string drive_;
};

inline std::filesystem::path imagesDir() {
    return std::filesystem::path(TONALIA_TEST_DATA_DIR) / "cd";
}

// The layout of audio.cue (ms): three audio tracks of 160, 113 and 90 frames from sector 150;
// and the length of data.cue's one data track of 190 sectors.
inline constexpr std::int32_t kStarts[] = {2000, 4134, 5640};
inline constexpr std::int32_t kLengths[] = {2134, 1507, 1200};
inline constexpr std::int32_t kDiscLength = 6840;
inline constexpr std::int32_t kDataLength = 2534;

inline std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A temporary folder holding copies of some of the generated images; removed at the end.
class ImageCopies {
public:
    explicit ImageCopies(const std::vector<std::string>& files) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tonalia-cd-XXXXXX").string();
        dir_ = ::mkdtemp(pattern.data());
        for (const std::string& file : files) {
            std::filesystem::create_directories((dir_ / file).parent_path());
            std::filesystem::copy_file(imagesDir() / file, dir_ / file);
        }
    }
    ~ImageCopies() {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    ImageCopies(const ImageCopies&) = delete;
    ImageCopies& operator=(const ImageCopies&) = delete;

    std::string path(const std::string& file) const { return (dir_ / file).string(); }
    const std::filesystem::path& dir() const { return dir_; }

private:
    std::filesystem::path dir_;
};

// Waits for the condition, which holds within `ms` on an idle machine (the deadline is
// kDeadlineFactor times that); true when it held.
inline bool waitUntil(const std::function<bool()>& condition, int ms) {
    const auto end =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(ms) * kDeadlineFactor;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// Whether the condition holds all the time for `ms` (the span is not stretched).
inline bool holdsFor(const std::function<bool()>& condition, int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        if (!condition()) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return condition();
}

inline void sleepMs(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Over about `ms` of playing, the position moves with the clock: never ahead of it (beyond a
// tenth of a second), and behind it only as far as a busy machine explains (the sound may wait
// for the processor now and then). Fails the test through gtest's expectations.
inline void expectRealTimePace(MediaDevice& device, int ms) {
    using Clock = std::chrono::steady_clock;
    const auto msBetween = [](Clock::time_point a, Clock::time_point b) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(b - a).count();
    };
    const std::int32_t start = device.position();
    if (!waitUntil([&] { return device.position() != start; }, 5000)) {
        ADD_FAILURE() << "the position does not move";
        return;
    }
    const auto before0 = Clock::now();
    const std::int32_t p0 = device.position();
    const auto after0 = Clock::now();
    sleepMs(ms);
    const auto before1 = Clock::now();
    const std::int32_t p1 = device.position();
    const auto after1 = Clock::now();
    EXPECT_LE(p1 - p0, msBetween(before0, after1) + 100) << "ahead of the clock";
    // Under ThreadSanitizer, which runs the reader and the decoders many times slower, the
    // sound need only keep moving.
    const auto lagDivisor = kUnderThreadSanitizer ? 10 : 4;
    EXPECT_GE(p1 - p0, msBetween(after0, before1) / lagDivisor) << "far behind the clock";
}

} // namespace cd_test
