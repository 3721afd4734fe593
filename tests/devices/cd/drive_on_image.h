// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A CD drive without a drive: the program's own drive source (libcdio's table of contents,
// paranoia's reading, the read-error policy) on a generated disc image opened with libcdio's
// image driver, behind a tray that a test works as a user works a drive's button. The drive's
// commands fail where a test puts a scratch (each failure taking the time a real drive takes,
// on the test's clock), return noise flagged in C2 where it puts damage the drive cannot correct,
// take a spin-up, and note the speeds asked for.

#include "cd_images.h"

#include "platform/media/cd/c2_concealment.h"
#include "platform/media/cd/device_tuning.h"
#include "platform/media/cd/drive_source.h"

#include <cdio/cdio.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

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
    std::set<std::int32_t> noisy; // sectors read as full-scale noise, flagged in C2 when it can
    bool offersC2 = true;
    bool refusesSpeed = false;
    // What a failed read costs the drive: the test's clock moves on by it (and, with
    // `realDelays`, the reader thread waits it out too).
    std::chrono::milliseconds failureTakes{0};
    std::chrono::milliseconds spinUp{0}; // the first read after the disc came in waits this
    bool spinning = false;
    bool realDelays = false;
    std::chrono::steady_clock::time_point clock{}; // the test's clock
    int reads = 0;                                 // the drive's read commands
    int failedReads = 0;
    std::vector<int> speeds; // speeds asked for, in order (0: full)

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
        spinning = false;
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
            s.spinning = false;
            s.status = cd::MediumStatus::Present;
            s.changed = true;
        });
    }

private:
    std::shared_ptr<DriveState> state_;
};

// The drive's commands on the image, with the state's faults.
class ImageCommands : public cd::DriveCommands {
public:
    ImageCommands(std::shared_ptr<DriveState> state, CdIo_t* cdio)
        : state_(std::move(state)), cdio_(cdio) {}
    bool offersC2() override {
        return state_->with([](DriveState& s) { return s.offersC2; });
    }
    bool read(std::int32_t lsn, std::int32_t count, std::uint8_t* audio,
              std::uint8_t* c2) override {
        std::chrono::milliseconds wait{0};
        const bool fails = state_->with([&](DriveState& s) {
            ++s.reads;
            if (!s.spinning) {
                s.spinning = true;
                wait += s.spinUp;
            }
            bool failed = s.status != cd::MediumStatus::Present; // taken out, or unplugged
            for (std::int32_t i = lsn; i < lsn + count; ++i) {
                auto flaky = s.flaky.find(i);
                if (flaky != s.flaky.end() && flaky->second > 0) {
                    --flaky->second;
                    failed = true;
                }
                failed = failed || s.unreadable.count(i) > 0;
            }
            if (failed) {
                ++s.failedReads;
                wait += s.failureTakes;
                s.clock += s.failureTakes;
            }
            return failed;
        });
        if (state_->with([](DriveState& s) { return s.realDelays; })) {
            std::this_thread::sleep_for(wait);
        }
        if (fails ||
            cdio_read_audio_sectors(cdio_, audio, lsn, std::uint32_t(count)) != DRIVER_OP_SUCCESS) {
            return false;
        }
        if (c2 != nullptr) {
            std::memset(c2, 0, std::size_t(count) * cd::kC2BytesPerSector);
        }
        state_->with([&](DriveState& s) {
            for (std::int32_t i = 0; i < count; ++i) {
                if (s.noisy.count(lsn + i) == 0) {
                    continue;
                }
                std::uint8_t* sector = audio + std::size_t(i) * cd::kBytesPerSector;
                for (std::int32_t b = 0; b < cd::kBytesPerSector; b += 2) {
                    sector[b] = 0xFF; // alternating full scale: as loud as noise gets
                    sector[b + 1] = (b / 4) % 2 == 0 ? 0x7F : 0x80;
                }
                if (c2 != nullptr) {
                    std::memset(c2 + std::size_t(i) * cd::kC2BytesPerSector, 0xFF,
                                cd::kC2BytesPerSector);
                }
            }
        });
        return true;
    }
    // An image has no sub-channel beside its sheet's flags, which the table of contents gives.
    bool readSubChannelQ(std::int32_t /*lsn*/,
                         std::uint8_t (&/*q*/)[cd::kSubChannelQBytes]) override {
        return false;
    }
    bool setSpeed(int speed) override {
        return state_->with([&](DriveState& s) {
            s.speeds.push_back(speed);
            return !s.refusesSpeed;
        });
    }

private:
    std::shared_ptr<DriveState> state_;
    CdIo_t* cdio_;
};

// The real drive source on the state's image.
inline std::unique_ptr<cd::DiscSource> driveOnImage(std::shared_ptr<DriveState> state,
                                                    cd::ScratchPolicy scratch = {}) {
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
    parts.commands = [state](CdIo_t* cdio) -> std::unique_ptr<cd::DriveCommands> {
        return std::make_unique<ImageCommands>(state, cdio);
    };
    parts.now = [state] {
        return state->with([](DriveState& s) {
            return s.realDelays ? std::chrono::steady_clock::now() : s.clock;
        });
    };
    parts.scratch = scratch;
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
