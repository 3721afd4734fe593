// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/cd/drive_commands.h"

#include "platform/media/cd/c2_concealment.h"
#include "platform/media/cd/cd_toc.h"

#include <cdio/mmc.h>
#include <cdio/mmc_ll_cmds.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace cd {
namespace {

constexpr unsigned kCommandTimeoutMs = 10000; // a spin-up and a few retries of the drive's own
constexpr int kKbPerSpeed = 176;              // one times the playing speed, in KB a second
constexpr std::uint16_t kFullSpeedKb = 0xFFFF;
constexpr std::uint8_t kCdReadFeature = 0x1E;
constexpr std::size_t kSectorWithC2 = kBytesPerSector + kC2BytesPerSector;
// READ CD's sub-channel selection: the formatted Q, 16 bytes after the sector's sound.
constexpr unsigned kFormattedQ = 2;

void putBigEndian32(std::uint8_t* at, std::uint32_t value) {
    at[0] = static_cast<std::uint8_t>(value >> 24);
    at[1] = static_cast<std::uint8_t>(value >> 16);
    at[2] = static_cast<std::uint8_t>(value >> 8);
    at[3] = static_cast<std::uint8_t>(value);
}

class MmcCommands : public DriveCommands {
public:
    explicit MmcCommands(CdIo_t* cdio) : cdio_(cdio) {}

    // Page 2A of MODE SENSE (libcdio's capabilities) or the CD Read feature of GET
    // CONFIGURATION.
    bool offersC2() override {
        cdio_drive_read_cap_t read = 0;
        cdio_drive_write_cap_t write = 0;
        cdio_drive_misc_cap_t misc = 0;
        cdio_get_drive_cap(cdio_, &read, &write, &misc);
        const bool known = (read & (CDIO_DRIVE_CAP_ERROR | CDIO_DRIVE_CAP_UNKNOWN)) == 0;
        if (known && (read & CDIO_DRIVE_CAP_READ_C2_ERRS) != 0) {
            return true;
        }
        std::uint8_t reply[16] = {};
        if (mmc_get_configuration(cdio_, reply, sizeof reply, 2 /* one feature */, kCdReadFeature,
                                  kCommandTimeoutMs) != DRIVER_OP_SUCCESS) {
            return false;
        }
        // An 8-byte header, then the feature: its code, version, additional length, flags.
        const bool isCdRead = reply[8] == 0 && reply[9] == kCdReadFeature && reply[11] >= 4;
        return isCdRead && (reply[12] & 0x02) != 0;
    }

    bool read(std::int32_t lsn, std::int32_t count, std::uint8_t* audio,
              std::uint8_t* c2) override {
        if (c2 == nullptr) {
            return cdio_read_audio_sectors(cdio_, audio, lsn, static_cast<std::uint32_t>(count)) ==
                   DRIVER_OP_SUCCESS;
        }
        // Every byte a short transfer leaves unwritten reads as flagged.
        buffer_.assign(std::size_t(count) * kSectorWithC2, 0xFF);
        const driver_return_code_t result = mmc_read_cd(
            cdio_, buffer_.data(), lsn, CDIO_MMC_READ_TYPE_CDDA, false, false, 0, true, false,
            1 /* C2 error pointers */, 0, kSectorWithC2, static_cast<std::uint32_t>(count));
        if (result != DRIVER_OP_SUCCESS) {
            return false;
        }
        for (std::int32_t s = 0; s < count; ++s) {
            const std::uint8_t* sector = buffer_.data() + std::size_t(s) * kSectorWithC2;
            std::memcpy(audio + std::size_t(s) * kBytesPerSector, sector, kBytesPerSector);
            std::memcpy(c2 + std::size_t(s) * kC2BytesPerSector, sector + kBytesPerSector,
                        kC2BytesPerSector);
        }
        return true;
    }

    bool readSubChannelQ(std::int32_t lsn, std::uint8_t (&q)[kSubChannelQBytes]) override {
        std::uint8_t block[kBytesPerSector + kSubChannelQBytes] = {};
        if (mmc_read_cd(cdio_, block, lsn, CDIO_MMC_READ_TYPE_CDDA, false, false, 0, true, false, 0,
                        kFormattedQ, sizeof block, 1) != DRIVER_OP_SUCCESS) {
            return false;
        }
        std::memcpy(q, block + kBytesPerSector, kSubChannelQBytes);
        return true;
    }

    // SET STREAMING, else SET CD SPEED, else the kernel's speed call; the way that worked is
    // the way used from then on.
    bool setSpeed(int speed) override {
        for (Way way : {Way::Streaming, Way::CdSpeed, Way::Kernel}) {
            if (way_ != Way::Unknown && way != way_) {
                continue;
            }
            if (askSpeed(way, speed)) {
                way_ = way;
                return true;
            }
        }
        return false;
    }

private:
    enum class Way { Unknown, Streaming, CdSpeed, Kernel };

    bool askSpeed(Way way, int speed) {
        switch (way) {
        case Way::Streaming:
            return setStreaming(speed);
        case Way::CdSpeed:
            return mmc_set_speed(cdio_, speed == 0 ? kFullSpeedKb : speed * kKbPerSpeed,
                                 kCommandTimeoutMs) == DRIVER_OP_SUCCESS;
        case Way::Kernel:
            return cdio_set_speed(cdio_, speed) == DRIVER_OP_SUCCESS;
        case Way::Unknown:
            break;
        }
        return false;
    }

    // One performance descriptor for the whole disc; full speed is the drive's own default.
    bool setStreaming(int speed) {
        std::uint8_t descriptor[28] = {};
        if (speed == 0) {
            descriptor[0] = 0x04; // restore the drive's defaults
        }
        putBigEndian32(descriptor + 8, 0xFFFFFFFF); // to the end
        const auto kb = static_cast<std::uint32_t>(std::max(speed, 1) * kKbPerSpeed);
        putBigEndian32(descriptor + 12, kb);   // read size
        putBigEndian32(descriptor + 16, 1000); // read time, ms
        putBigEndian32(descriptor + 20, kb);   // write size
        putBigEndian32(descriptor + 24, 1000); // write time, ms
        mmc_cdb_t cdb = {{0}};
        CDIO_MMC_SET_COMMAND(cdb.field, CDIO_MMC_GPCMD_SET_STREAMING);
        cdb.field[10] = sizeof descriptor;
        return mmc_run_cmd(cdio_, kCommandTimeoutMs, &cdb, SCSI_MMC_DATA_WRITE, sizeof descriptor,
                           descriptor) == DRIVER_OP_SUCCESS;
    }

    CdIo_t* cdio_;
    std::vector<std::uint8_t> buffer_;
    Way way_ = Way::Unknown;
};

} // namespace

std::unique_ptr<DriveCommands> mmcCommands(CdIo_t* cdio) {
    return std::make_unique<MmcCommands>(cdio);
}

} // namespace cd
