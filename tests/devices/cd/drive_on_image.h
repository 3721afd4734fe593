// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A CD drive without a drive: the program's own drive source (libcdio's table of contents,
// paranoia's reading, the read-error policy) on a generated disc image opened with libcdio's
// image driver, behind a tray that a test works as a user works a drive's button. Reads can be
// made to fail at chosen sectors, as a scratch makes a drive's reads fail.

#include "cd_images.h"

#include "platform/media/cd/device_tuning.h"
#include "platform/media/cd/drive_source.h"

#include <cdio/cdio.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>

namespace cd_test {

// Clocks short enough that a disc change shows within milliseconds.
inline cd::DeviceTuning quickDrive(cd::ReadPolicy policy = {}) {
    using namespace std::chrono_literals;
    return {10ms, 50ms, policy};
}

// The drive as the user and the disc leave it. Every member is behind `lock`: the test's
// thread changes it while the device's reader thread reads it.
struct DriveState {
    std::mutex lock;
    std::string image; // the disc in the drive: a cue sheet or a cdrdao .toc file
    cd::MediumStatus status = cd::MediumStatus::Present;
    bool changed = false; // the drive saw a disc change, told once
    int ejects = 0;
    int closes = 0;
    std::set<std::int32_t> unreadable; // sectors (from 0, the first after the lead-in) never read
    std::map<std::int32_t, int> flaky; // sectors whose next reads fail, so many times
    int reads = 0;                     // the drive's reads, from paranoia
    int failedReads = 0;

    // Takes the disc out (status Absent) or puts `disc` in; the drive notices the change.
    void takeOut() {
        const std::lock_guard<std::mutex> hold(lock);
        status = cd::MediumStatus::Absent;
        changed = true;
    }
    void putIn(std::string disc) {
        const std::lock_guard<std::mutex> hold(lock);
        image = std::move(disc);
        status = cd::MediumStatus::Present;
        changed = true;
    }
    template <typename F> auto with(F f) {
        const std::lock_guard<std::mutex> hold(lock);
        return f(*this);
    }
};

// The tray, as the kernel reports a drive's: a tray that opens or closes is a disc change.
class TestTray : public cd::DriveMechanism {
public:
    explicit TestTray(std::shared_ptr<DriveState> state) : state_(std::move(state)) {}
    cd::MediumStatus status(bool) override {
        return state_->with([](DriveState& s) { return s.status; });
    }
    bool mediumChanged() override {
        return state_->with([](DriveState& s) { return std::exchange(s.changed, false); });
    }
    void eject() override {
        state_->with([](DriveState& s) {
            ++s.ejects;
            s.status = cd::MediumStatus::Absent;
            s.changed = true;
        });
    }
    void closeTray() override {
        state_->with([](DriveState& s) {
            ++s.closes;
            s.status = cd::MediumStatus::Present;
            s.changed = true;
        });
    }

private:
    std::shared_ptr<DriveState> state_;
};

// The real drive source on the state's image.
inline std::unique_ptr<cd::DiscSource> driveOnImage(std::shared_ptr<DriveState> state) {
    cd::DriveParts parts;
    parts.mechanism = std::make_unique<TestTray>(state);
    parts.openDisc = [state]() -> CdIo_t* {
        const auto [image, present] = state->with([](DriveState& s) {
            return std::make_pair(s.image, s.status == cd::MediumStatus::Present);
        });
        if (!present) {
            return nullptr;
        }
        const bool cdrdao = std::filesystem::path(image).extension() == ".toc";
        return cdio_open(image.c_str(), cdrdao ? DRIVER_CDRDAO : DRIVER_BINCUE);
    };
    parts.readFails = [state](std::int32_t lsn, std::int32_t count) {
        return state->with([&](DriveState& s) {
            ++s.reads;
            bool fails = false;
            for (std::int32_t i = lsn; i < lsn + count; ++i) {
                auto flaky = s.flaky.find(i);
                if (flaky != s.flaky.end() && flaky->second > 0) {
                    --flaky->second;
                    fails = true;
                }
                fails = fails || s.unreadable.count(i) > 0;
            }
            s.failedReads += fails ? 1 : 0;
            return fails;
        });
    };
    return cd::openDriveFrom(std::move(parts));
}

// A copy of the generated image `name` (audio, single or mixed, with its .bin) in `copies`;
// a cdrdao file gets its data file's name made absolute, since libcdio looks for it from the
// current folder, and loses its SWAP words.
inline std::string imageIn(const ImageCopies& copies, const std::string& name) {
    const std::string path = copies.path(name);
    if (std::filesystem::path(name).extension() != ".toc") {
        return path;
    }
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string bin = std::filesystem::path(name).stem().string() + ".bin";
    for (auto at = text.find('"' + bin + '"'); at != std::string::npos;
         at = text.find('"' + bin + '"', at + 2)) {
        text.replace(at + 1, bin.size(), copies.path(bin));
    }
    // libcdio reads raw sound as it lies, as SWAP asks cdrdao to read this little-endian bin,
    // and knows no SWAP word.
    for (auto at = text.find(" SWAP "); at != std::string::npos; at = text.find(" SWAP ", at)) {
        text.erase(at, 5);
    }
    const std::string absolute = copies.path("absolute-" + name);
    std::ofstream(absolute) << text;
    return absolute;
}

} // namespace cd_test
