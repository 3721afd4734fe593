// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/cd/drive_source.h"

#include "platform/media/cd/cdio_messages.h"
#include "platform/media/cd/cdio_toc.h"

#include <cdio/cdio.h>
#include <cdio/mmc_ll_cmds.h>
#include <cdio/paranoia/cdda.h>
#include <cdio/paranoia/paranoia.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <linux/cdrom.h>
#include <map>
#include <set>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cd {
namespace {

// Paranoia's own retries for one stretch, before it skips it.
constexpr int kParanoiaRetries = 5;
// Failed drive reads paranoia may make for one block of the reader's; after that paranoia is
// handed silence and the rest of the block is read from the drive directly. This bounds
// paranoia, which otherwise, starting afresh on a bad stretch, works its way to it from the
// start of the disc, read by read, and which spends long over every run of silence.
constexpr int kFailedReadsPerBlock = 2;
// What a drive's read returns when it fails.
constexpr long kFailedRead = -1;
// READ CD's formatted Q sub-channel: 16 bytes after the sector's sound, the first of them the
// control bits (high nibble) and the mode of the Q data (ADR, low nibble).
constexpr std::uint8_t kSubChannelQ = 2;
constexpr std::uint16_t kSubChannelQBytes = 16;
constexpr std::uint8_t kControlPreEmphasis = 0x10;
constexpr std::uint8_t kControlData = 0x40;

std::string errorText() {
    return std::strerror(errno);
}

// Whether the system has the drive mounted (a data disc); then it cannot be claimed.
bool isMounted(const std::string& path) {
    char real[PATH_MAX];
    if (::realpath(path.c_str(), real) == nullptr) {
        return false;
    }
    std::ifstream mounts("/proc/self/mounts");
    std::string device, rest;
    while (mounts >> device && std::getline(mounts, rest)) {
        char mounted[PATH_MAX];
        if (::realpath(device.c_str(), mounted) != nullptr && std::strcmp(mounted, real) == 0) {
            return true;
        }
    }
    return false;
}

// The kernel's side of a drive: the claim, the tray and the disc state.
class KernelMechanism : public DriveMechanism {
public:
    explicit KernelMechanism(const std::string& path) {
        if (const std::string problem = driveProblem(path); !problem.empty()) {
            throw SourceError(problem);
        }
        // The claim: an exclusive open, which another player's exclusive open then fails.
        fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_EXCL | O_CLOEXEC);
        int error = errno;
        if (fd_ < 0 && error == EBUSY && isMounted(path)) {
            fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            error = errno;
        }
        if (fd_ < 0) {
            // The look at the mounts sets errno of its own; the open's tells why.
            errno = error;
            if (errno == EBUSY) {
                throw SourceBusy("the drive is in use by another program");
            }
            throw SourceError("cannot open the drive: " + errorText());
        }
    }

    ~KernelMechanism() override { ::close(fd_); }

    // Reader thread.
    MediumStatus status(bool discOpen) override {
        switch (::ioctl(fd_, CDROM_DRIVE_STATUS, CDSL_CURRENT)) {
        case CDS_DISC_OK:
            return MediumStatus::Present;
        case CDS_DRIVE_NOT_READY:
            return MediumStatus::NotReady;
        case CDS_NO_INFO: // the drive cannot tell: a table of contents decides
            return discOpen ? MediumStatus::Present : MediumStatus::NotReady;
        default:
            return MediumStatus::Absent;
        }
    }

    // Reader thread.
    bool mediumChanged() override { return ::ioctl(fd_, CDROM_MEDIA_CHANGED, CDSL_CURRENT) > 0; }

    // Reader thread.
    void eject() override {
        if (::ioctl(fd_, CDROMEJECT, 0) != 0) {
            throw SourceError("the drive did not open its tray: " + errorText());
        }
    }

    // Reader thread.
    void closeTray() override {
        if (::ioctl(fd_, CDROMCLOSETRAY, 0) != 0) {
            throw SourceError("the drive did not close its tray: " + errorText());
        }
    }

private:
    int fd_ = -1;
};

class DriveSource;
// The drive reading on this thread, for paranoia's callback and read hook, which carry no
// pointer of ours.
thread_local DriveSource* readingDrive = nullptr;

void paranoiaCallback(long where, paranoia_cb_mode_t mode);
long hookedRead(cdrom_drive_t* drive, void* buffer, lsn_t lsn, long sectors);

bool isSilent(const std::int16_t* sector) {
    return std::all_of(sector, sector + CD_FRAMEWORDS, [](std::int16_t s) { return s == 0; });
}

class DriveSource : public DiscSource {
public:
    explicit DriveSource(DriveParts parts) : parts_(std::move(parts)) { takeLibcdioMessages(); }

    ~DriveSource() override { closeDisc(); }

    bool isImage() const override { return false; }

    // Reader thread.
    MediumStatus status() override { return parts_.mechanism->status(cdio_ != nullptr); }

    // Reader thread.
    bool mediumChanged() override { return parts_.mechanism->mediumChanged(); }

    // Reader thread.
    CdToc readToc() override {
        closeDisc();
        clearLibcdioMessage();
        cdio_ = parts_.openDisc();
        if (cdio_ == nullptr) {
            throw SourceError("cannot read the drive");
        }
        CdToc toc = readCdioToc(cdio_);
        if (toc.tracks.empty()) {
            closeDisc();
            throw SourceError("no disc in the drive");
        }
        const std::string problem = toc.problem();
        if (!problem.empty()) {
            closeDisc();
            throw SourceError("cannot read the disc: " + problem);
        }
        toc_ = toc;
        return toc;
    }

    // Reader thread: one READ CD of the sector with its Q sub-channel, once per track of the
    // disc (the reader asks at the first sector of a track it plays, where the drive is already).
    // A drive that refuses the command tells nothing: the table of contents decides alone.
    bool emphasisInSubChannel(std::int32_t lba) override {
        const int track = toc_.trackIndexAt(lba);
        if (cdio_ == nullptr || track < 0) {
            return false;
        }
        if (const auto known = subChannelEmphasis_.find(track);
            known != subChannelEmphasis_.end()) {
            return known->second;
        }
        std::uint8_t block[kBytesPerSector + kSubChannelQBytes] = {};
        const bool read =
            mmc_read_cd(cdio_, block, lba - kLeadInSectors, CDIO_MMC_READ_TYPE_CDDA, false, false,
                        0, true, false, 0, kSubChannelQ, sizeof block, 1) == DRIVER_OP_SUCCESS;
        const std::uint8_t controlAndMode = block[kBytesPerSector];
        const int mode = controlAndMode & 0x0F; // 1 position, 2 catalogue number, 3 ISRC
        const bool flagged = read && mode >= 1 && mode <= 3 &&
                             (controlAndMode & kControlPreEmphasis) != 0 &&
                             (controlAndMode & kControlData) == 0;
        subChannelEmphasis_[track] = flagged;
        return flagged;
    }

    // Reader thread: sector by sector through paranoia, which verifies overlapping reads and
    // retries. Once the block's allowance of failed drive reads is spent, paranoia gets silence
    // for what it asks and the rest of the block is read from the drive directly, sector by
    // sector; a sector that cannot be read comes back as silence and fails the block, for the
    // read-error policy to decide.
    bool readAudio(std::int32_t lba, std::int32_t count, std::uint8_t* out) override {
        readingDrive = this;
        failedReads_ = 0;
        if (!openParanoia()) {
            return false;
        }
        const lsn_t lsn = lba - kLeadInSectors;
        if (lsn != nextLsn_) {
            // A fresh paranoia for every jump: one that skipped a stretch and is then sent
            // back hands out sectors from a buffer it has freed.
            restartParanoia();
            cdio_paranoia_seek(paranoia_, lsn, SEEK_SET);
        }
        unreadable_.erase(unreadable_.begin(), unreadable_.lower_bound(lsn));
        bool ok = true;
        bool direct = false; // paranoia was given silence: the rest comes from the drive
        for (std::int32_t i = 0; i < count; ++i) {
            std::uint8_t* into = out + std::size_t(i) * kBytesPerSector;
            if (!direct) {
                const std::int16_t* sector =
                    cdio_paranoia_read_limited(paranoia_, paranoiaCallback, kParanoiaRetries);
                if (sector == nullptr) {
                    nextLsn_ = -1;
                    return false;
                }
                std::memcpy(into, sector, kBytesPerSector);
                direct = unreadable_.count(lsn + i) > 0;
                if (!direct) {
                    ok = heldUp(lsn + i, sector) && ok;
                    continue;
                }
            }
            ok = readDirectly(lsn + i, into) && ok;
        }
        nextLsn_ = lsn + count;
        if (!ok || direct) {
            nextLsn_ = -1; // paranoia starts afresh at the next read
        }
        return ok;
    }

    // Reader thread. The kernel opens the tray only for its sole user, so the disc's handles
    // close first; the claim stays.
    void eject() override {
        closeDisc();
        parts_.mechanism->eject();
    }

    // Reader thread.
    void closeTray() override { parts_.mechanism->closeTray(); }

    // Reader thread, from paranoia: it gave up on the stretch from sector `lsn` on.
    void skipped(lsn_t lsn) {
        if (skippedFrom_ < 0 || lsn < skippedFrom_) {
            skippedFrom_ = lsn;
        }
    }

    // Reader thread, from paranoia: the drive's read, until the block's allowance of failed
    // reads is spent; then silence, without asking the drive. (Paranoia also reads without a
    // buffer, only to move the drive away from its cache.)
    long read(cdrom_drive_t* drive, void* buffer, lsn_t lsn, long sectors) {
        if (buffer == nullptr || failedReads_ < kFailedReadsPerBlock) {
            const long got = driveRead(drive, buffer, lsn, sectors);
            failedReads_ += buffer != nullptr && got != sectors ? 1 : 0;
            return got;
        }
        std::memset(buffer, 0, std::size_t(sectors) * kBytesPerSector);
        for (long i = 0; i < sectors; ++i) {
            unreadable_.insert(lsn + lsn_t(i));
        }
        return sectors;
    }

private:
    // The drive's own read (failed where a test says so).
    long driveRead(cdrom_drive_t* drive, void* buffer, lsn_t lsn, long sectors) {
        if (parts_.readFails &&
            parts_.readFails(static_cast<std::int32_t>(lsn), static_cast<std::int32_t>(sectors))) {
            return kFailedRead;
        }
        return driveRead_(drive, buffer, lsn, sectors);
    }

    // Reads sector lsn from the drive without paranoia, in the host's byte order; silence
    // and false when it cannot be read.
    bool readDirectly(lsn_t lsn, std::uint8_t* into) {
        if (driveRead(drive_, into, lsn, 1) != 1) {
            std::memset(into, 0, kBytesPerSector);
            return false;
        }
        const bool hostBigEndian = std::endian::native == std::endian::big;
        if (drive_->bigendianp >= 0 && (drive_->bigendianp == 1) != hostBigEndian) {
            for (std::size_t b = 0; b + 1 < std::size_t(kBytesPerSector); b += 2) {
                std::swap(into[b], into[b + 1]);
            }
        }
        return true;
    }

    // Whether sector lsn as paranoia handed it out is the disc's sound: not when it is the
    // silence paranoia puts where it skipped. The skipped stretch ends at the first sound.
    bool heldUp(lsn_t lsn, const std::int16_t* sector) {
        if (skippedFrom_ < 0 || lsn < skippedFrom_) {
            return true;
        }
        if (isSilent(sector)) {
            return false;
        }
        skippedFrom_ = -1;
        return true;
    }

    bool openParanoia() {
        if (paranoia_ != nullptr) {
            return true;
        }
        if (cdio_ == nullptr) {
            return false;
        }
        drive_ = cdio_cddap_identify_cdio(cdio_, CDDA_MESSAGE_FORGETIT, nullptr);
        if (drive_ == nullptr || cdio_cddap_open(drive_) != 0) {
            closeDisc();
            return false;
        }
        driveRead_ = drive_->read_audio;
        drive_->read_audio = hookedRead;
        restartParanoia();
        return true;
    }

    void restartParanoia() {
        if (paranoia_ != nullptr) {
            cdio_paranoia_free(paranoia_);
        }
        paranoia_ = cdio_paranoia_init(drive_);
        cdio_paranoia_modeset(paranoia_, PARANOIA_MODE_FULL ^ PARANOIA_MODE_NEVERSKIP);
        nextLsn_ = -1;
        skippedFrom_ = -1;
        unreadable_.clear();
    }

    void closeDisc() {
        if (paranoia_ != nullptr) {
            cdio_paranoia_free(paranoia_);
            paranoia_ = nullptr;
        }
        if (drive_ != nullptr) {
            cdio_cddap_close_no_free_cdio(drive_);
            drive_ = nullptr;
        }
        if (cdio_ != nullptr) {
            cdio_destroy(cdio_);
            cdio_ = nullptr;
        }
        toc_ = {};
        subChannelEmphasis_.clear();
    }

    DriveParts parts_;
    CdIo_t* cdio_ = nullptr;
    cdrom_drive_t* drive_ = nullptr;
    cdrom_paranoia_t* paranoia_ = nullptr;
    long (*driveRead_)(cdrom_drive_t*, void*, lsn_t, long) = nullptr;
    lsn_t nextLsn_ = -1;
    lsn_t skippedFrom_ = -1;     // where paranoia last gave up, until sound is read after it
    int failedReads_ = 0;        // the drive's failed reads for the block being read
    std::set<lsn_t> unreadable_; // sectors handed to paranoia as silence, this try
    CdToc toc_;                  // the disc's table, while it is open
    std::map<int, bool> subChannelEmphasis_; // per track: what its Q sub-channel said
};

void paranoiaCallback(long where, paranoia_cb_mode_t mode) {
    // `where` counts 16-bit words from the start of the disc.
    if (mode == PARANOIA_CB_SKIP && readingDrive != nullptr) {
        readingDrive->skipped(static_cast<lsn_t>(where / CD_FRAMEWORDS));
    }
}

long hookedRead(cdrom_drive_t* drive, void* buffer, lsn_t lsn, long sectors) {
    return readingDrive->read(drive, buffer, lsn, sectors);
}

} // namespace

bool isDeviceNode(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && (S_ISBLK(st.st_mode) || S_ISCHR(st.st_mode));
}

std::string driveProblem(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISBLK(st.st_mode)) {
        return "not a CD drive or a disc image (.cue, .toc, .nrg, .iso)";
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return "cannot open the drive: " + errorText();
    }
    const bool cd = ::ioctl(fd, CDROM_GET_CAPABILITY, 0) >= 0;
    ::close(fd);
    return cd ? std::string() : "not a CD drive";
}

std::unique_ptr<DiscSource> openDrive(const std::string& path) {
    DriveParts parts;
    parts.mechanism = std::make_unique<KernelMechanism>(path);
    parts.openDisc = [path] { return cdio_open(path.c_str(), DRIVER_LINUX); };
    return openDriveFrom(std::move(parts));
}

std::unique_ptr<DiscSource> openDriveFrom(DriveParts parts) {
    return std::make_unique<DriveSource>(std::move(parts));
}

} // namespace cd
