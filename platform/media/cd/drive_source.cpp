// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/cd/drive_source.h"
#include "platform/media/device_texts.h"

#include "platform/media/cd/c2_concealment.h"
#include "platform/media/cd/cdio_messages.h"
#include "platform/media/cd/cdio_toc.h"
#include "platform/media/cd/image_messages.h"
#include "platform/media/cd/scratch_reader.h"

#include <cdio/cdio.h>
#include <cdio/mmc_ll_cmds.h>
#include <cdio/paranoia/cdda.h>
#include <cdio/paranoia/paranoia.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <linux/cdrom.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace cd {
namespace {

// Paranoia's tries at a stretch whose overlapping reads do not match (a drive's jitter), before
// it hands out what it has. Its reads never fail: the scratch reader below it conceals damage.
constexpr int kParanoiaRetries = 3;
// Paranoia corrects jitter by matching overlapping reads (verify, overlap, fragments). Its
// scratch detection and repair stay off: scratches are the drive's C2 pointers and the scratch
// reader's business, within an allowance the read-ahead can pay for; paranoia's repair, on a
// stretch of concealed sound, reads far ahead and for long before it returns a sector.
constexpr int kParanoiaMode =
    PARANOIA_MODE_FULL ^ (PARANOIA_MODE_SCRATCH | PARANOIA_MODE_REPAIR | PARANOIA_MODE_NEVERSKIP);
// The first byte of the Q sub-channel: the control bits (high nibble) and the mode of the Q
// data (ADR, low nibble).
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

// The errors of a drive that is no longer there (unplugged).
bool driveIsGone(int error) {
    return error == ENODEV || error == ENXIO || error == EIO || error == ENOENT;
}

// The claim: an exclusive open, which another player's exclusive open then fails; a drive the
// system has mounted is opened without it. -1 with errno set when it cannot be opened.
int claim(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_EXCL | O_CLOEXEC);
    int error = errno;
    if (fd < 0 && error == EBUSY && isMounted(path)) {
        fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        error = errno;
    }
    errno = error; // the look at the mounts sets errno of its own; the open's tells why
    return fd;
}

// The kernel's side of a drive: the claim, the tray and the disc state. A drive that goes away
// (its calls fail as an unplugged drive's do) is let go and looked for again at its place at
// each look, so that a drive plugged back in is claimed again.
class KernelMechanism : public DriveMechanism {
public:
    explicit KernelMechanism(const std::string& path) : path_(path) {
        if (const std::string problem = driveProblem(path); !problem.empty()) {
            throw SourceError(problem);
        }
        fd_ = claim(path);
        if (fd_ < 0) {
            if (errno == EBUSY) {
                throw SourceBusy(deviceText(
                    QT_TRANSLATE_NOOP("MediaDevice", "the drive is in use by another program")));
            }
            throw SourceError(deviceText(
                QT_TRANSLATE_NOOP("MediaDevice", "cannot open the drive: %1"), errorText()));
        }
    }

    ~KernelMechanism() override { letGo(); }

    // Reader thread: one call a look (and an open a look while the drive is away).
    MediumStatus status(bool discOpen) override {
        if (fd_ < 0 && !comeBack()) {
            return MediumStatus::Absent;
        }
        const int status = ::ioctl(fd_, CDROM_DRIVE_STATUS, CDSL_CURRENT);
        if (status < 0 && driveIsGone(errno)) {
            letGo();
            return MediumStatus::Absent;
        }
        switch (status) {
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

    // Reader thread: one call a look. The timed query compares with the time of the change we
    // last saw, so another program asking the same drive cannot take the news away from us
    // (the older query tells a change only to the first to ask).
    bool mediumChanged() override {
        if (fd_ < 0) {
            return false;
        }
        if (timedQuery_) {
            cdrom_timed_media_change_info info{lastChange_, 0};
            if (::ioctl(fd_, CDROM_TIMED_MEDIA_CHANGE, &info) == 0) {
                const bool changed = changeKnown_ && (info.media_flags & MEDIA_CHANGED_FLAG) != 0;
                lastChange_ = info.last_media_change;
                changeKnown_ = true;
                return changed;
            }
            if (errno != ENOTTY && errno != EINVAL && errno != ENOSYS) {
                return false;
            }
            timedQuery_ = false; // an older kernel
        }
        return ::ioctl(fd_, CDROM_MEDIA_CHANGED, CDSL_CURRENT) > 0;
    }

    // Reader thread.
    void eject() override {
        if (fd_ < 0 || ::ioctl(fd_, CDROMEJECT, 0) != 0) {
            throw SourceError(
                deviceText(QT_TRANSLATE_NOOP("MediaDevice", "the drive did not open its tray: %1"),
                           errorText()));
        }
    }

    // Reader thread.
    void closeTray() override {
        if (fd_ < 0 || ::ioctl(fd_, CDROMCLOSETRAY, 0) != 0) {
            throw SourceError(
                deviceText(QT_TRANSLATE_NOOP("MediaDevice", "the drive did not close its tray: %1"),
                           errorText()));
        }
    }

private:
    void letGo() {
        if (fd_ >= 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }

    // A drive back at its place is claimed again (unless another program got it first).
    bool comeBack() {
        if (driveProblem(path_).empty()) {
            fd_ = claim(path_);
        }
        if (fd_ < 0) {
            return false;
        }
        changeKnown_ = false; // the drive's own record of changes starts afresh
        return true;
    }

    std::string path_;
    int fd_ = -1;
    bool timedQuery_ = true;
    bool changeKnown_ = false;
    std::int64_t lastChange_ = 0; // the drive's time of the last change we saw, ms
};

class DriveSource;
// The drive reading on this thread, for paranoia's read hook, which carries no pointer of ours.
thread_local DriveSource* readingDrive = nullptr;

long hookedRead(cdrom_drive_t* drive, void* buffer, lsn_t lsn, long sectors);

class DriveSource : public DiscSource {
public:
    explicit DriveSource(DriveParts parts)
        : parts_(std::move(parts)),
          scratch_([this](std::int32_t lsn, std::int32_t count,
                          std::uint8_t* out) { return command(lsn, count, out); },
                   parts_.now, parts_.scratch) {
        takeLibcdioMessages();
        scratch_.interruptWhen([this] { return gone_ || (interrupted_ && interrupted_()); });
    }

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
            throw SourceError(
                deviceText(QT_TRANSLATE_NOOP("MediaDevice", "cannot read the drive")));
        }
        CdToc toc = readCdioToc(cdio_);
        if (toc.tracks.empty()) {
            closeDisc();
            throw SourceError(deviceText(QT_TRANSLATE_NOOP("MediaDevice", "no disc in the drive")));
        }
        const std::string problem = toc.problem();
        if (!problem.empty()) {
            closeDisc();
            throw SourceError(
                deviceText(QT_TRANSLATE_NOOP("MediaDevice", "cannot read the disc: %1"), problem));
        }
        commands_ = parts_.commands(cdio_);
        c2_ = commands_->offersC2();
        scratch_.forget();
        scratch_.setEnd(toc.leadoutLba - kLeadInSectors);
        toc_ = toc;
        return toc;
    }

    // Reader thread: one READ CD of the sector with its Q sub-channel (a feed asks once per track
    // it plays, at the track's first sector it plays, where the drive is already). A drive that
    // refuses the command tells nothing: the table of contents decides alone.
    bool emphasisInSubChannel(std::int32_t lba) override {
        std::uint8_t q[kSubChannelQBytes] = {};
        if (commands_ == nullptr || toc_.trackIndexAt(lba) < 0 ||
            !commands_->readSubChannelQ(lba - kLeadInSectors, q)) {
            return false;
        }
        const std::uint8_t controlAndMode = q[0];
        const int mode = controlAndMode & 0x0F; // 1 position, 2 catalogue number, 3 ISRC
        return mode >= 1 && mode <= 3 && (controlAndMode & kControlPreEmphasis) != 0 &&
               (controlAndMode & kControlData) == 0;
    }

    // Reader thread: sector by sector through paranoia, which corrects the drive's jitter.
    // Below it the scratch reader sends the drive's commands and conceals what cannot be read;
    // false only when the read was interrupted or the drive went away.
    bool readAudio(std::int32_t lba, std::int32_t count, std::uint8_t* out) override {
        readingDrive = this;
        gone_ = false;
        if (!openParanoia()) {
            return false;
        }
        const lsn_t lsn = lba - kLeadInSectors;
        if (lsn != nextLsn_) {
            // A fresh paranoia for every jump: one sent back hands out sectors from a buffer it
            // has freed.
            restartParanoia();
            cdio_paranoia_seek(paranoia_, lsn, SEEK_SET);
        }
        for (std::int32_t i = 0; i < count; ++i) {
            const std::int16_t* sector =
                cdio_paranoia_read_limited(paranoia_, nullptr, kParanoiaRetries);
            if (sector == nullptr || gone_ || cut_) {
                nextLsn_ = -1; // paranoia starts afresh at the next read
                return false;
            }
            std::memcpy(out + std::size_t(i) * kBytesPerSector, sector, kBytesPerSector);
        }
        nextLsn_ = lsn + count;
        return true;
    }

    void interruptWhen(std::function<bool()> interrupted) override {
        interrupted_ = std::move(interrupted);
    }

    void cushionFrom(std::function<std::chrono::milliseconds()> queued) override {
        if (!queued) {
            scratch_.cushionFrom({});
            return;
        }
        scratch_.cushionFrom([queued = std::move(queued)] {
            return std::chrono::duration_cast<ScratchReader::Clock::duration>(queued());
        });
    }

    std::vector<Run> takeConcealed() override {
        std::vector<Run> runs;
        for (const ScratchReader::Run& run : scratch_.takeConcealed()) {
            runs.push_back({run.from + kLeadInSectors, run.to + kLeadInSectors});
        }
        return runs;
    }

    // Reader thread.
    void readingSteadily(bool steady) override {
        if (commands_ && steady != slowed_) {
            commands_->setSpeed(steady ? kQuietSpeed : 0); // a drive that refuses plays as it is
            slowed_ = steady;
        }
    }

    // Reader thread. The kernel opens the tray only for its sole user, so the disc's handles
    // close first; the claim stays.
    void eject() override {
        closeDisc();
        parts_.mechanism->eject();
    }

    // Reader thread.
    void closeTray() override { parts_.mechanism->closeTray(); }

    // Reader thread, from paranoia: the drive's read, its damage concealed. (Paranoia also
    // reads without a buffer, only to move the drive away from its cache; the drive is not
    // asked for that.)
    long read(void* buffer, lsn_t lsn, long sectors) {
        if (buffer != nullptr) {
            cut_ =
                !scratch_.read(static_cast<std::int32_t>(lsn), static_cast<std::int32_t>(sectors),
                               static_cast<std::uint8_t*>(buffer)) ||
                cut_;
        }
        return sectors;
    }

private:
    // Reader thread: one read command of the drive, the samples it flags concealed.
    bool command(std::int32_t lsn, std::int32_t count, std::uint8_t* out) {
        if (c2_) {
            pointers_.resize(std::size_t(count) * kC2BytesPerSector);
        }
        if (!commands_->read(lsn, count, out, c2_ ? pointers_.data() : nullptr)) {
            gone_ = parts_.mechanism->status(true) == MediumStatus::Absent;
            return false;
        }
        if (c2_) {
            concealFlaggedSamples(out, pointers_.data(), count);
        }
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
        drive_->read_audio = hookedRead;
        drive_->bigendianp = 0; // the drive's sound is little-endian; no guessing from it
        restartParanoia();
        return true;
    }

    void restartParanoia() {
        if (paranoia_ != nullptr) {
            cdio_paranoia_free(paranoia_);
        }
        paranoia_ = cdio_paranoia_init(drive_);
        cdio_paranoia_modeset(paranoia_, kParanoiaMode);
        nextLsn_ = -1;
        cut_ = false;
    }

    void closeDisc() {
        readingSteadily(false);
        if (paranoia_ != nullptr) {
            cdio_paranoia_free(paranoia_);
            paranoia_ = nullptr;
        }
        if (drive_ != nullptr) {
            cdio_cddap_close_no_free_cdio(drive_);
            drive_ = nullptr;
        }
        commands_.reset();
        c2_ = false;
        if (cdio_ != nullptr) {
            cdio_destroy(cdio_);
            cdio_ = nullptr;
        }
        toc_ = {};
    }

    DriveParts parts_;
    CdIo_t* cdio_ = nullptr;
    cdrom_drive_t* drive_ = nullptr;
    cdrom_paranoia_t* paranoia_ = nullptr;
    std::unique_ptr<DriveCommands> commands_;
    ScratchReader scratch_;
    std::function<bool()> interrupted_;
    std::vector<std::uint8_t> pointers_; // C2 pointers of the command in progress
    lsn_t nextLsn_ = -1;
    bool c2_ = false;     // the drive gives C2 pointers
    bool slowed_ = false; // the drive was asked to read quietly
    bool gone_ = false;   // a command failed because the drive went away
    bool cut_ = false;    // the read in progress was interrupted
    CdToc toc_;           // the disc's table, while it is open
};

long hookedRead(cdrom_drive_t*, void* buffer, lsn_t lsn, long sectors) {
    return readingDrive->read(buffer, lsn, sectors);
}

} // namespace

bool isDeviceNode(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && (S_ISBLK(st.st_mode) || S_ISCHR(st.st_mode));
}

std::string driveProblem(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISBLK(st.st_mode)) {
        return notADriveOrImage();
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return deviceText(QT_TRANSLATE_NOOP("MediaDevice", "cannot open the drive: %1"),
                          errorText());
    }
    const bool cd = ::ioctl(fd, CDROM_GET_CAPABILITY, 0) >= 0;
    ::close(fd);
    return cd ? std::string() : deviceText(QT_TRANSLATE_NOOP("MediaDevice", "not a CD drive"));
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
