// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The emulated drive as one process sees it: the MMC drive (mmc_drive.cpp), the kernel's
// CD-ROM driver in front of it (cdrom_driver.cpp), both over the shared state, and the disc
// image this process has loaded for it.

#include "disc_image.h"
#include "drive_state.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace emulated_drive {

// Sense data: key, additional sense code and qualifier. Key 0 is success.
struct Sense {
    std::uint8_t key = 0, asc = 0, ascq = 0;
    bool nonsense = false; // sense data of no known form (a faulty drive's)
    bool ok() const { return key == 0; }
};

constexpr Sense kGood{};
constexpr Sense kNoMediumTrayClosed{0x02, 0x3a, 0x01};
constexpr Sense kNoMediumTrayOpen{0x02, 0x3a, 0x02};
constexpr Sense kBecomingReady{0x02, 0x04, 0x01};
constexpr Sense kUnrecoveredRead{0x03, 0x11, 0x00};
constexpr Sense kInvalidOpcode{0x05, 0x20, 0x00};
constexpr Sense kLbaOutOfRange{0x05, 0x21, 0x00};
constexpr Sense kInvalidField{0x05, 0x24, 0x00};
constexpr Sense kIllegalModeForTrack{0x05, 0x64, 0x00};
constexpr Sense kRemovalPrevented{0x05, 0x53, 0x02};

// One MMC command: its CDB, and the data it sends or receives.
struct Packet {
    const std::uint8_t* cdb = nullptr;
    std::uint8_t* data = nullptr;
    std::uint32_t length = 0;
    bool toDrive = false;
};

struct PacketResult {
    Sense sense;
    std::uint32_t transferred = 0;
};

class Drive {
public:
    Drive(std::string dir, SharedState* state);

    const std::string& node() const { return node_; }
    SharedState& state() { return *state_; }

    // The MMC drive. The caller holds the command lock.
    PacketResult packet(const Packet& p);

    // The CD-ROM driver's ioctls (not SG_IO or CDROM_SEND_PACKET, which the caller turns into
    // packet()). The caller holds the command lock. Returns the ioctl's result, or -errno.
    long ioctl(unsigned long request, void* arg, int openCount);

    // The disc as the drive has it now, or null (no disc, tray open, image unreadable). The
    // caller holds the command lock.
    const DiscImage* disc();
    // Why the drive cannot read the disc now; kGood when it can. Command lock held.
    Sense readiness();

    // Notes a command in the log and the counters. stateLock not held.
    void record(Asked kind, std::uint32_t code, std::int32_t lba, std::int32_t count,
                std::int32_t result);

private:
    PacketResult readCd(const std::uint8_t* cdb, std::int32_t lsn, std::int32_t count,
                        std::uint8_t* out, std::uint32_t length);
    PacketResult readToc(const std::uint8_t* cdb, std::uint8_t* out, std::uint32_t length);
    PacketResult modeSense(const std::uint8_t* cdb, std::uint8_t* out, std::uint32_t length);
    PacketResult configuration(const std::uint8_t* cdb, std::uint8_t* out, std::uint32_t length);
    PacketResult events(const std::uint8_t* cdb, std::uint8_t* out, std::uint32_t length);
    PacketResult subChannel(const std::uint8_t* cdb, std::uint8_t* out, std::uint32_t length);
    PacketResult startStop(const std::uint8_t* cdb);
    PacketResult streaming(const Packet& p);
    void askSpeed(std::uint32_t kBps);
    bool hasFault(Fault fault);
    // Waits, command lock held, as the drive takes to spin up and to read count sectors.
    void readTime(std::int32_t count, std::uint32_t damageDelayMs);

    std::string dir_;
    std::string node_;
    SharedState* state_;
    std::unique_ptr<DiscImage> disc_;
    std::uint32_t discGeneration_ = ~0u;
    std::vector<std::uint8_t> cdText_;
    std::int32_t lastLsn_ = 0;
    std::uint32_t blockLength_ = 2048;
};

// Sleeps, on whatever thread called into the drive.
void sleepMs(std::uint64_t ms);

} // namespace emulated_drive
