// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A CD drive for the real CD device to work on (the test machines have none): its disc, tray
// and disc changes are what a test sets, as a user would with the drive's button. The device's
// reader thread asks it, so its state is shared under a lock.

#include "platform/media/cd/cd_toc.h"
#include "platform/media/cd/disc_source.h"

#include <cstring>
#include <memory>
#include <mutex>
#include <utility>

namespace cd_test {

struct FakeDriveState {
    std::mutex lock;
    cd::MediumStatus status = cd::MediumStatus::Present;
    bool changed = false; // the drive saw a disc change since it was last asked
    cd::CdToc disc;
    int ejects = 0;
    int closes = 0;

    // A disc put in, taken out or swapped: changed when the drive itself saw it happen.
    void set(cd::MediumStatus s, const cd::CdToc& d, bool c) {
        const std::lock_guard<std::mutex> hold(lock);
        status = s;
        disc = d;
        changed = c;
    }
};

class FakeDrive : public cd::DiscSource {
public:
    explicit FakeDrive(std::shared_ptr<FakeDriveState> state) : state_(std::move(state)) {}
    bool isImage() const override { return false; }
    cd::MediumStatus status() override {
        const std::lock_guard<std::mutex> hold(state_->lock);
        return state_->status;
    }
    bool mediumChanged() override {
        const std::lock_guard<std::mutex> hold(state_->lock);
        return std::exchange(state_->changed, false);
    }
    cd::CdToc readToc() override {
        const std::lock_guard<std::mutex> hold(state_->lock);
        if (state_->status != cd::MediumStatus::Present) {
            throw cd::SourceError("no disc in the drive");
        }
        return state_->disc;
    }
    // Silence, for as long as the disc is in.
    bool readAudio(std::int32_t, std::int32_t count, std::uint8_t* out) override {
        const std::lock_guard<std::mutex> hold(state_->lock);
        std::memset(out, 0, static_cast<std::size_t>(count) * cd::kBytesPerSector);
        return state_->status == cd::MediumStatus::Present;
    }
    void eject() override {
        const std::lock_guard<std::mutex> hold(state_->lock);
        ++state_->ejects;
        state_->status = cd::MediumStatus::Absent;
    }
    void closeTray() override {
        const std::lock_guard<std::mutex> hold(state_->lock);
        ++state_->closes;
        state_->status = cd::MediumStatus::Present;
    }

private:
    std::shared_ptr<FakeDriveState> state_;
};

// A disc of audio tracks of 600 sectors (8 s) each, the first at sector 150.
inline cd::CdToc audioToc(int tracks) {
    cd::CdToc toc;
    for (int i = 0; i < tracks; ++i) {
        toc.tracks.push_back({150 + 600 * i, true});
    }
    toc.leadoutLba = 150 + 600 * tracks;
    return toc;
}

// A disc of one data track of 600 sectors.
inline cd::CdToc dataToc() {
    cd::CdToc toc;
    toc.tracks.push_back({150, false});
    toc.leadoutLba = 750;
    return toc;
}

} // namespace cd_test
