// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A test of playing from a CD drive as the kernel presents one: the emulated drive of
// tests/emulated_drive in a folder of the test's own, taken over in this process, holding a disc of
// seeded noise, so that the real CD device (libcdio's Linux driver, paranoia, our drive code) runs
// on it unchanged.

#include "devices/cd/cd_images.h" // waitUntil
#include "emulated_drive/drive_control.h"
#include "sound/test_audio.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

extern "C" void emulated_drive_attach(const char* dir);

namespace drive_faults {

class OnADrive : public testing::Test {
protected:
    // A drive holding `disc`, attached to this process. Once a test: each attachment keeps the
    // one before it.
    void makeDrive(const sound_test::NoiseDisc& disc) {
        cue_ = disc.writeBinary(dir_.path()).string();
        drive_ = emulated_drive::DriveControl::create((dir_.path() / "drive").string(), cue_);
        ASSERT_NE(drive_, nullptr) << "cannot make the emulated drive";
        emulated_drive_attach(drive_->dir().c_str());
    }
    void SetUp() override { std::filesystem::create_directory(dir_.path() / "drive"); }

    emulated_drive::DriveControl& drive() { return *drive_; }
    std::string node() const { return drive_->node(); }
    const std::string& cue() const { return cue_; }

    // The drive's commands of a kind (an Asked) since log entry `from`, and their time span.
    std::vector<emulated_drive::LogEntry> commandsSince(std::uint64_t from) const {
        return drive_->log(from);
    }

    sound_test::TempDir dir_;
    std::string cue_;
    std::unique_ptr<emulated_drive::DriveControl> drive_;
};

} // namespace drive_faults
