// SPDX-License-Identifier: GPL-3.0-or-later
#include "drive_control.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace emulated_drive {

// Works the emulated drive from outside by changing the state that every process maps from the
// drive's folder. A control comes from create(), which makes that state and the node, or from
// attach(), which maps state already there. Methods that touch the state hold stateLock for the
// whole change, so other processes see it complete. Tray and disc changes go through trayOpened(),
// trayClosed() and discChanged(), which raise the media events. The mutex is not recursive, so
// code holding it must not call another method that locks.
std::unique_ptr<DriveControl> DriveControl::create(const std::string& dir,
                                                   const std::string& image) {
    SharedState* s = createState(dir);
    if (s == nullptr || image.size() >= sizeof s->image) {
        return nullptr;
    }
    auto control = std::unique_ptr<DriveControl>(new DriveControl(dir, s));
    {
        Locked hold(s->stateLock);
        std::strcpy(s->image, image.c_str());
        // Set directly rather than through discChanged(), so a new drive starts with no media
        // event pending and no load delay.
        s->discIn = !image.empty();
        s->spinning = s->discIn;
        // The idle time before the spindle stops counts from here, as if the disc had just been
        // read.
        s->lastReadMs = nowMs();
        ++s->discGeneration;
    }
    control->makeNode();
    return control;
}

std::unique_ptr<DriveControl> DriveControl::attach(const std::string& dir) {
    SharedState* s = attachState(dir);
    return s == nullptr ? nullptr : std::unique_ptr<DriveControl>(new DriveControl(dir, s));
}

// Drops only this control's mapping; the state file and the node stay for other processes.
DriveControl::~DriveControl() {
    ::munmap(state_, sizeof(SharedState));
}

// The node as a file in the folder, for whoever lists it; the emulation answers for it. Made
// by the system call: an open() here would go to the emulation, if it is in this process.
void DriveControl::makeNode() {
    // Without O_EXCL a node already in the folder is accepted, so create() can run again on the
    // same folder.
    const long fd =
        ::syscall(SYS_openat, AT_FDCWD, node().c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0660);
    if (fd >= 0) {
        ::syscall(SYS_close, fd);
    }
}

void DriveControl::setAlias(const std::string& name) {
    Locked hold(state_->stateLock);
    std::snprintf(state_->alias, sizeof state_->alias, "%s", name.c_str());
}

void DriveControl::pressButton() {
    Locked hold(state_->stateLock);
    if (state_->trayOpen) {
        trayClosed(*state_);
    } else if (state_->locked) {
        // The tray stays shut here: the lock only turns the press into an event.
        state_->eventPending = 1; // an eject request, for the program that locked it
    } else {
        trayOpened(*state_);
    }
}

// Unlike pressButton(), this ignores a program's lock, and trayOpened() clears it.
void DriveControl::openTray() {
    Locked hold(state_->stateLock);
    trayOpened(*state_);
}

void DriveControl::closeTray() {
    Locked hold(state_->stateLock);
    trayClosed(*state_);
}

void DriveControl::insert(const std::string& image) {
    Locked hold(state_->stateLock);
    std::snprintf(state_->image, sizeof state_->image, "%s", image.c_str());
    discChanged(*state_);
}

void DriveControl::remove() {
    // insert() takes stateLock itself, so it must not be held here. The empty name makes
    // discChanged() clear discIn.
    insert({});
}

void DriveControl::swap(const std::string& image) {
    Locked hold(state_->stateLock);
    const bool wasOpen = state_->trayOpen != 0;
    // Opening first makes discChanged() see an open tray and leave the events to trayClosed().
    // With a closed tray and a new disc, the pending event goes from 3 (removal) to 2 (new media).
    trayOpened(*state_);
    std::snprintf(state_->image, sizeof state_->image, "%s", image.c_str());
    discChanged(*state_);
    // A tray that was open before the swap stays open, and the new disc is reported when it
    // closes.
    if (!wasOpen) {
        trayClosed(*state_);
    }
}

void DriveControl::holdByOther(bool held) {
    Locked hold(state_->stateLock);
    state_->heldByOther = held;
}

void DriveControl::setSpinUp(std::uint32_t spinUpMs, std::uint32_t idleMs) {
    Locked hold(state_->stateLock);
    state_->spinUpMs = spinUpMs;
    state_->spinDownAfterMs = idleMs;
}

void DriveControl::stopSpindle() {
    Locked hold(state_->stateLock);
    state_->spinning = 0;
}

void DriveControl::setReadRate(std::uint32_t times) {
    Locked hold(state_->stateLock);
    state_->readRateX = times;
}

void DriveControl::setLoadTime(std::uint32_t ms) {
    Locked hold(state_->stateLock);
    state_->loadMs = ms;
}

void DriveControl::setJitter(std::uint32_t samples) {
    Locked hold(state_->stateLock);
    // Larger values are clamped: 1000 is stored as 588.
    state_->jitterSamples = std::min<std::uint32_t>(samples, 588);
}

void DriveControl::setWithoutC2(bool without) {
    Locked hold(state_->stateLock);
    state_->noC2 = without;
}

void DriveControl::setRefusesSpeed(bool refuses) {
    Locked hold(state_->stateLock);
    state_->refuseSpeed = refuses;
}

void DriveControl::setFaults(std::uint32_t faults) {
    Locked hold(state_->stateLock);
    state_->faults = faults;
}

void DriveControl::otherProgramPolls() {
    Locked hold(state_->stateLock);
    // Must come before the flag is cleared: it turns a pending change into changedFlag, which
    // would otherwise be set again at the next check.
    noticeChange(*state_);
    state_->changedFlag = 0;
}

void DriveControl::addDamage(std::int32_t firstLsn, std::int32_t count, Damage kind,
                             std::uint32_t delayMs) {
    Locked hold(state_->stateLock);
    // Once kMaxDamage stretches are stored, further ones are ignored until clearDamage() resets
    // the count.
    if (state_->damageCount < kMaxDamage) {
        state_->damage[state_->damageCount++] = {firstLsn, count, std::uint32_t(kind), delayMs};
    }
}

void DriveControl::clearDamage() {
    Locked hold(state_->stateLock);
    state_->damageCount = 0;
}

void DriveControl::unplug() {
    {
        Locked hold(state_->stateLock);
        state_->plugged = 0;
        state_->spinning = 0;
    }
    ::unlink(node().c_str());
}

void DriveControl::plug() {
    {
        Locked hold(state_->stateLock);
        // Plugging in twice must not raise plugGeneration, which would kill descriptors that are
        // still good.
        if (state_->plugged) {
            return;
        }
        state_->plugged = 1;
        ++state_->plugGeneration;
        state_->trayOpen = 0;
        state_->locked = 0;
        state_->speedKBps = 0xffff;
        // A drive plugged in with a disc loads it, and the driver sees a new disc.
        if (state_->discIn) {
            // trayClosed() does nothing on a closed tray, so the tray is marked open first to get
            // the load delay, the spin-up and the new-media event.
            state_->trayOpen = 1;
            trayClosed(*state_);
        }
    }
    makeNode();
}

DriveControl::Counters DriveControl::counters() const {
    Locked hold(state_->stateLock);
    Counters c;
    c.ioctls = state_->ioctls;
    c.packets = state_->packets;
    c.sectorsRead = state_->sectorsRead;
    c.failedReads = state_->failedReads;
    c.speedKBps = state_->speedKBps;
    c.speedRequests = state_->speedRequests;
    return c;
}

std::uint32_t DriveControl::opcodeCount(std::uint8_t opcode) const {
    Locked hold(state_->stateLock);
    return state_->opcodes[opcode];
}

std::vector<LogEntry> DriveControl::log(std::uint64_t from, std::uint64_t* next) const {
    Locked hold(state_->stateLock);
    const std::uint64_t end = state_->logNext;
    // Skips entries already overwritten: with 10000 written and 8192 kept, the oldest left is
    // 1808. A start at or past the end gives an empty list.
    from = std::max(from, end > kLogEntries ? end - kLogEntries : 0);
    std::vector<LogEntry> entries;
    for (std::uint64_t i = from; i < end; ++i) {
        entries.push_back(state_->log[i % kLogEntries]);
    }
    if (next != nullptr) {
        *next = end;
    }
    return entries;
}

bool DriveControl::trayOpen() const {
    Locked hold(state_->stateLock);
    return state_->trayOpen != 0;
}

bool DriveControl::locked() const {
    Locked hold(state_->stateLock);
    return state_->locked != 0;
}

bool DriveControl::spinning() const {
    Locked hold(state_->stateLock);
    return state_->spinning != 0;
}

int DriveControl::openDescriptors() const {
    Locked hold(state_->stateLock);
    int n = state_->heldByOther ? 1 : 0;
    for (const OpenRecord& r : state_->opens) {
        // Adds 1 for a record in use whose process lives and which was opened since the last
        // plug-in; records left by dead processes don't count.
        n += r.pid != 0 && processAlive(r.pid) && r.plugGeneration == state_->plugGeneration;
    }
    return n;
}

} // namespace emulated_drive
