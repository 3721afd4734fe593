// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a test does to the emulated drive, from any process: make it, work its tray as the
// drive's button does, swap the disc, hold it as another program would, slow it, scratch the
// disc, unplug it; and read back what the drive was asked. README.md in this folder says more.

#include "drive_state.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace emulated_drive {

class DriveControl {
public:
    // A new drive in dir (a folder the test made; its node is dir/sr0), holding the disc of
    // the cue sheet `image` (none when empty), tray closed and ready. Null if dir cannot take
    // it.
    static std::unique_ptr<DriveControl> create(const std::string& dir,
                                                const std::string& image = {});
    // The drive made in dir by another process; null when there is none.
    static std::unique_ptr<DriveControl> attach(const std::string& dir);
    ~DriveControl();

    std::string node() const { return dir_ + "/sr0"; }
    const std::string& dir() const { return dir_; }

    // A name under /dev (such as /dev/sr0) at which the drive is found too, for the programs
    // that look for a drive by themselves; empty: none.
    void setAlias(const std::string& name);

    // The tray, from outside: the drive's own button (which opens a closed tray, unless a
    // program locked it, and closes an open one), or a hand pushing it in.
    void pressButton();
    void openTray();
    void closeTray();
    // The disc: put on the tray or taken from it; swap takes the disc out and puts another in
    // at once, as a user quick with the tray does.
    void insert(const std::string& image);
    void remove();
    void swap(const std::string& image);

    // Another program holds the drive's exclusive claim.
    void holdByOther(bool held);
    // The spindle: the first read after it stopped waits spinUpMs; it stops after idleMs
    // without a read (0: never), or now.
    void setSpinUp(std::uint32_t spinUpMs, std::uint32_t idleMs);
    void stopSpindle();
    // The full read speed, as a multiple of 75 sectors a second (0: instant; 40 at first).
    void setReadRate(std::uint32_t times);
    // How long the drive is not ready after the tray closes on a disc.
    void setLoadTime(std::uint32_t ms);
    // Each read starts up to so many stereo samples early or late.
    void setJitter(std::uint32_t samples);
    // The drive gives no C2 error pointers, or refuses a read speed.
    void setWithoutC2(bool without);
    void setRefusesSpeed(bool refuses);
    // A faulty drive or disc: the Fault bits that hold from now on (0: none).
    void setFaults(std::uint32_t faults);
    // Another program asks the driver whether the disc changed (CDROM_MEDIA_CHANGED), taking
    // the news from every other program that asks the same way.
    void otherProgramPolls();
    // A damaged stretch: reads of it fail after delayMs, or return noise flagged in C2.
    void addDamage(std::int32_t firstLsn, std::int32_t count, Damage kind, std::uint32_t delayMs);
    void clearDamage();
    // The drive pulled out (the node goes, every call on an open descriptor fails with ENODEV
    // or EIO) and plugged in again (a new node; old descriptors stay dead).
    void unplug();
    void plug();

    // What the drive was asked.
    struct Counters {
        std::uint64_t ioctls = 0, packets = 0, sectorsRead = 0, failedReads = 0;
        std::uint32_t speedKBps = 0, speedRequests = 0;
        std::uint64_t commands() const { return ioctls + packets; }
    };
    Counters counters() const;
    std::uint32_t opcodeCount(std::uint8_t opcode) const;
    // The log from entry `from` on (entries count from 0 since the drive was made; the log
    // keeps the last kLogEntries). `next` is where the next call would start.
    std::vector<LogEntry> log(std::uint64_t from, std::uint64_t* next = nullptr) const;

    bool trayOpen() const;
    bool locked() const;
    bool spinning() const;
    // Descriptors open on the drive, in every process, and another program's hold.
    int openDescriptors() const;

    SharedState& state() { return *state_; }

private:
    DriveControl(std::string dir, SharedState* state) : dir_(std::move(dir)), state_(state) {}
    void makeNode();

    std::string dir_;
    SharedState* state_;
};

} // namespace emulated_drive

// In a program that links the emulation (emulated_drive_preload) rather than preloading it: the
// drive in dir is the one its calls reach from now on.
extern "C" void emulated_drive_attach(const char* dir);
