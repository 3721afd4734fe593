// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The emulated drive's state, shared by every process that sees the drive: the emulation in
// each process that opens it, the test that works it, and the command-line tool. It is one
// file, `state`, in the drive's folder, mapped into each process; two process-shared mutexes
// guard it. README.md in this folder says how a test uses it.

#include <pthread.h>

#include <cstdint>
#include <string>

namespace emulated_drive {

constexpr std::uint32_t kStateMagic = 0x45445256; // "EDRV"
constexpr std::uint32_t kStateVersion = 4;
constexpr int kMaxDamage = 16;
constexpr int kMaxOpens = 64;
constexpr int kLogEntries = 8192;
constexpr int kPathBytes = 1024;

// What a damaged stretch of the disc does to a read of it.
enum class Damage : std::uint32_t {
    Unreadable = 1, // the read fails with a medium error, after the stretch's delay
    Corrupt = 2,    // the read "succeeds" with noise, flagged in the C2 error pointers
};

// What a faulty drive or disc gets wrong, for the tests of how the program takes bad input.
enum Fault : std::uint32_t {
    BadCdTextCrc = 1,  // every CD-Text pack's CRC is wrong
    ShortReads = 2,    // READ CD succeeds but transfers only the first half of what was asked
    NonsenseSense = 4, // a failed command's sense data makes no sense (reserved key, no length)
    EmptyToc = 8,      // the table of contents lists no tracks, only the lead-out
};

struct DamagedStretch {
    std::int32_t firstLsn; // from 0, the first sector after the lead-in
    std::int32_t count;
    std::uint32_t kind;    // a Damage
    std::uint32_t delayMs; // what each read of the stretch takes the drive
};

// One open descriptor of the node, in some process.
struct OpenRecord {
    std::int32_t pid; // 0: the slot is free
    std::int32_t fd;
    std::uint32_t exclusive;      // opened with O_EXCL: the claim
    std::uint32_t plugGeneration; // the drive as it was plugged in when opened
};

// What the drive was asked: an ioctl of the CD-ROM driver, an MMC command, or an open of its
// node (not a command to the drive: neither counted nor timed).
enum class Asked : std::uint32_t { Ioctl = 1, Packet = 2, Open = 3 };

struct LogEntry {
    std::uint64_t atMs; // CLOCK_MONOTONIC
    std::int32_t pid;
    std::uint32_t kind;  // an Asked
    std::uint32_t code;  // the ioctl's request number, the MMC operation code, the open's flags
    std::int32_t lba;    // READ CD: the first sector (lsn); else -1
    std::int32_t count;  // READ CD: the sectors; SET CD SPEED, SET STREAMING: kB/s; else 0
    std::int32_t result; // 0, or the errno of a failed ioctl, or key<<16|asc<<8|ascq
};

struct SharedState {
    std::uint32_t magic; // written last, once the rest is ready
    std::uint32_t version;
    pthread_mutex_t stateLock;   // held briefly, for any field below
    pthread_mutex_t commandLock; // held through one command, its delays included

    // --- what a test sets -----------------------------------------------------------------
    char image[kPathBytes];       // the cue sheet of the disc in the drive; empty: no disc
    std::uint32_t discGeneration; // counts the discs put in, so a process reloads its copy
    std::uint32_t trayOpen;
    std::uint32_t plugged;
    std::uint32_t plugGeneration; // counts the plug-ins; older descriptors are dead
    std::uint32_t heldByOther;    // another program holds the drive's exclusive claim
    char alias[256]; // a name under /dev that is this drive too (for libcdio's scan), or empty
    std::uint32_t readRateX;       // full read speed, as a multiple of 75 sectors/s; 0: instant
    std::uint32_t spinUpMs;        // the first read after the spindle stopped waits this long
    std::uint32_t spinDownAfterMs; // the spindle stops after this long without a read; 0: never
    std::uint32_t loadMs;          // after the tray closes on a disc, not ready for this long
    std::uint32_t jitterSamples;   // reads start up to this many stereo samples off
    std::uint32_t noC2;            // the drive gives no C2 error pointers
    std::uint32_t refuseSpeed;     // the drive refuses a read speed
    std::uint32_t faults;          // Fault bits
    std::uint32_t damageCount;
    DamagedStretch damage[kMaxDamage];

    // --- the drive's own state --------------------------------------------------------------
    std::uint32_t discIn;        // a disc is on the tray or in the drive
    std::uint32_t eventPending;  // a media event the drive has not yet told (GET EVENT STATUS)
    std::uint32_t changePending; // a disc change the CD-ROM driver has not yet noticed
    std::uint32_t changedFlag;   // the driver's media-changed flag for its ioctl
    std::int64_t lastChangeMs;   // when the driver noticed the last change (CLOCK_MONOTONIC)
    std::uint32_t locked;        // PREVENT MEDIUM REMOVAL
    std::uint32_t spinning;
    std::uint64_t lastReadMs;
    std::uint64_t readyAtMs; // not ready before this (loading a disc)
    std::uint32_t speedKBps; // the read speed asked for last; 0xffff: the drive's fastest
    std::uint32_t speedRequests;
    std::uint32_t jitterSeed;
    std::uint32_t senseKey, senseAsc, senseAscq; // of the last command (REQUEST SENSE)

    // --- what was asked -----------------------------------------------------------------------
    std::uint64_t ioctls;
    std::uint64_t packets;
    std::uint64_t sectorsRead;
    std::uint64_t failedReads;
    std::uint32_t opcodes[256]; // MMC commands by operation code
    OpenRecord opens[kMaxOpens];
    std::uint64_t logNext; // entries written; the log keeps the last kLogEntries
    LogEntry log[kLogEntries];
};

// Monotonic milliseconds, the clock every field above counts in.
std::uint64_t nowMs();

// Maps dir/state, made by a test (create) or already there (attach); null if it is not there
// or not this version.
SharedState* createState(const std::string& dir);
SharedState* attachState(const std::string& dir);

// Locks one of the state's mutexes, taking over from a process that died holding it.
class Locked {
public:
    explicit Locked(pthread_mutex_t& mutex);
    ~Locked();
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

private:
    pthread_mutex_t& mutex_;
};

// The drive's events, as its mechanism makes them; stateLock held.
void trayOpened(SharedState& s);
void trayClosed(SharedState& s);
void discChanged(SharedState& s);
// The CD-ROM driver noticing a change the drive reported (its media-changed check): its flag
// for the ioctl is set and the time noted.
void noticeChange(SharedState& s);

// Whether a process is alive (its open records count).
bool processAlive(std::int32_t pid);

} // namespace emulated_drive
