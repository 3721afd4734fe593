#include "platform/media/cd/drive_source.h"

#include "platform/media/cd/cdio_messages.h"
#include "platform/media/cd/cdio_toc.h"

#include <cdio/cdio.h>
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

namespace cd {
namespace {

// Paranoia's own retries for one sector, before the reader's policy sees a failure.
constexpr int kParanoiaRetries = 5;

// Set by paranoia's callback on the reader thread when a sector could not be read cleanly.
thread_local bool sectorFailed = false;

void paranoiaCallback(long /*where*/, paranoia_cb_mode_t mode) {
    if (mode == PARANOIA_CB_READERR || mode == PARANOIA_CB_SKIP) {
        sectorFailed = true;
    }
}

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

class DriveSource : public DiscSource {
public:
    explicit DriveSource(std::string path) : path_(std::move(path)) {
        takeLibcdioMessages();
        if (const std::string problem = driveProblem(path_); !problem.empty()) {
            throw SourceError(problem);
        }
        // The claim: an exclusive open, which another player's exclusive open then fails.
        fd_ = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_EXCL | O_CLOEXEC);
        if (fd_ < 0 && errno == EBUSY && isMounted(path_)) {
            fd_ = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        }
        if (fd_ < 0) {
            if (errno == EBUSY) {
                throw SourceBusy("the drive is in use by another program");
            }
            throw SourceError("cannot open the drive: " + errorText());
        }
    }

    ~DriveSource() override {
        closeDisc();
        ::close(fd_);
    }

    bool isImage() const override { return false; }

    // Reader thread.
    MediumStatus status() override {
        switch (::ioctl(fd_, CDROM_DRIVE_STATUS, CDSL_CURRENT)) {
        case CDS_DISC_OK:
            return MediumStatus::Present;
        case CDS_DRIVE_NOT_READY:
            return MediumStatus::NotReady;
        case CDS_NO_INFO: // the drive cannot tell: a table of contents decides
            return cdio_ != nullptr ? MediumStatus::Present : MediumStatus::NotReady;
        default:
            return MediumStatus::Absent;
        }
    }

    // Reader thread.
    bool mediumChanged() override { return ::ioctl(fd_, CDROM_MEDIA_CHANGED, CDSL_CURRENT) > 0; }

    // Reader thread.
    CdToc readToc() override {
        closeDisc();
        clearLibcdioMessage();
        cdio_ = cdio_open(path_.c_str(), DRIVER_LINUX);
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
        return toc;
    }

    // Reader thread: sector by sector through paranoia, which verifies overlapping reads and
    // retries a bounded number of times.
    bool readAudio(std::int32_t lba, std::int32_t count, std::uint8_t* out) override {
        if (!openParanoia()) {
            return false;
        }
        const lsn_t lsn = lba - kLeadInSectors;
        if (lsn != nextLsn_) {
            cdio_paranoia_seek(paranoia_, lsn, SEEK_SET);
        }
        bool ok = true;
        for (std::int32_t i = 0; i < count; ++i) {
            sectorFailed = false;
            const std::int16_t* sector =
                cdio_paranoia_read_limited(paranoia_, paranoiaCallback, kParanoiaRetries);
            if (sector == nullptr) {
                nextLsn_ = -1;
                return false;
            }
            std::memcpy(out + std::size_t(i) * kBytesPerSector, sector, kBytesPerSector);
            ok = ok && !sectorFailed;
        }
        nextLsn_ = lsn + count;
        if (!ok) {
            nextLsn_ = -1; // read the block again from its start
        }
        return ok;
    }

    // Reader thread. The kernel opens the tray only for its sole user, so the disc's handles
    // close first; the claim stays.
    void eject() override {
        closeDisc();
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
        paranoia_ = cdio_paranoia_init(drive_);
        cdio_paranoia_modeset(paranoia_, PARANOIA_MODE_FULL ^ PARANOIA_MODE_NEVERSKIP);
        nextLsn_ = -1;
        return true;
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
    }

    std::string path_;
    int fd_ = -1;
    CdIo_t* cdio_ = nullptr;
    cdrom_drive_t* drive_ = nullptr;
    cdrom_paranoia_t* paranoia_ = nullptr;
    lsn_t nextLsn_ = -1;
};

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
    return std::make_unique<DriveSource>(path);
}

} // namespace cd
