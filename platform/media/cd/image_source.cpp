// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/cd/image_source.h"

#include "platform/media/cd/cdio_messages.h"
#include "platform/media/cd/cdio_toc.h"
#include "platform/media/cd/cue_disc.h"
#include "platform/media/cd/image_messages.h"
#include "platform/media/cd/toc_disc.h"
#include "platform/media/device_texts.h"

#include <cdio/cdio.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/file.h>
#include <unistd.h>

namespace cd {
namespace {

namespace fs = std::filesystem;

constexpr std::int32_t kIsoSector = 2048;
constexpr std::int32_t kIsoDescriptorSector = 16;

enum class Kind { Cue, Toc, Nrg, Iso };

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool isIso(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char magic[5] = {};
    in.seekg(kIsoDescriptorSector * kIsoSector + 1);
    in.read(magic, sizeof magic);
    return in.gcount() == sizeof magic && std::memcmp(magic, "CD001", sizeof magic) == 0;
}

std::string cannotReadTheImage() {
    return deviceText(QT_TRANSLATE_NOOP("MediaDevice", "cannot read the disc image"));
}

// The kind of image, by its extension, else by its content.
Kind kindOf(const std::string& path) {
    const std::string ext = lower(fs::path(path).extension().string());
    if (ext == ".cue" || ext == ".bin") {
        return Kind::Cue;
    }
    if (ext == ".toc") {
        return Kind::Toc;
    }
    if (ext == ".nrg") {
        return Kind::Nrg;
    }
    if (ext == ".iso") {
        return Kind::Iso;
    }
    if (isIso(path)) {
        return Kind::Iso;
    }
    if (cdio_is_nrg(path.c_str())) {
        return Kind::Nrg;
    }
    if (looksLikeToc(path)) {
        return Kind::Toc;
    }
    if (looksLikeCueSheet(path)) {
        return Kind::Cue;
    }
    throw SourceError(notADriveOrImage());
}

class ImageSource : public DiscSource {
public:
    ImageSource(std::string path, bool lock) : path_(std::move(path)) {
        std::error_code error;
        const auto status = fs::status(path_, error);
        if (error) {
            throw SourceError(pathProblem(error.value()));
        }
        if (!fs::exists(status)) {
            throw SourceError(pathProblem(ENOENT));
        }
        if (!fs::is_regular_file(status)) {
            throw SourceError(notADriveOrImage());
        }
        if (fs::file_size(path_, error) == 0 && !error) {
            throw SourceError(deviceText(QT_TRANSLATE_NOOP("MediaDevice", "the file is empty")));
        }
        if (::access(path_.c_str(), R_OK) != 0) {
            throw SourceError(deviceText(
                QT_TRANSLATE_NOOP("MediaDevice", "cannot read the file: %1"), pathProblem(errno)));
        }
        if (lock) {
            lockFd_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
            if (lockFd_ < 0) {
                throw SourceError(
                    deviceText(QT_TRANSLATE_NOOP("MediaDevice", "cannot open the file: %1"),
                               pathProblem(errno)));
            }
            if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
                ::close(lockFd_);
                throw SourceBusy(deviceText(QT_TRANSLATE_NOOP(
                    "MediaDevice", "the disc image is in use by another player")));
            }
        }
        try {
            kind_ = kindOf(path_);
            load();
        } catch (...) {
            release();
            throw;
        }
    }

    ~ImageSource() override { release(); }

    bool isImage() const override { return true; }
    // An image is always there, except that a read past the end of a file that shrank finds
    // nothing more to read: then the read-error policy gives up at once.
    MediumStatus status() override {
        return ended_ ? MediumStatus::NotReady : MediumStatus::Present;
    }
    bool mediumChanged() override { return false; }
    CdToc readToc() override { return toc_; }

    // Reader thread.
    bool readAudio(std::int32_t lba, std::int32_t count, std::uint8_t* out) override {
        ended_ = false;
        if (files_) {
            const bool ok = files_->read(lba, count, out);
            // Only a single sector that is not there ends it, so that the sectors before it in
            // a block are still read one by one.
            ended_ = !ok && count == 1 && files_->endReached();
            readError_ = ok ? std::string() : files_->readError();
            return ok;
        }
        if (cdio_ == nullptr) {
            readError_ =
                deviceText(QT_TRANSLATE_NOOP("MediaDevice", "the disc image is not loaded"));
            return false;
        }
        const bool ok =
            cdio_read_audio_sectors(cdio_, out, lba - kLeadInSectors,
                                    static_cast<std::uint32_t>(count)) == DRIVER_OP_SUCCESS;
        readError_ = ok ? std::string() : cannotReadTheImage();
        return ok;
    }

    std::string readError() const override { return readError_; }

    // Reader thread: the virtual tray opens without touching the image.
    void eject() override {}
    // Reader thread: closing the virtual tray loads the image again, as it is now on disk.
    void closeTray() override {
        closeImage();
        load();
    }

private:
    void load() {
        takeLibcdioMessages();
        clearLibcdioMessage();
        if (kind_ == Kind::Iso) {
            loadIso();
            return;
        }
        if (kind_ == Kind::Cue) {
            loadCue();
            return;
        }
        if (kind_ == Kind::Toc) {
            useFiles(openTocDisc(path_));
            return;
        }
        cdio_ = cdio_open_nrg(path_.c_str());
        if (cdio_ == nullptr) {
            const std::string why = lastLibcdioMessage();
            //: %1 is libcdio's reason
            throw SourceError(
                why.empty()
                    ? cannotReadTheImage()
                    : deviceText(QT_TRANSLATE_NOOP("MediaDevice", "cannot read the disc image: %1"),
                                 why));
        }
        CdToc toc = readCdioToc(cdio_);
        const std::string problem = toc.problem();
        if (!problem.empty()) {
            closeImage();
            throw SourceError(damagedImage(problem));
        }
        toc_ = std::move(toc);
    }

    // A cue sheet, read with libcue; a .bin given alone is played through its sheet.
    void loadCue() {
        std::string sheet = path_;
        if (lower(fs::path(path_).extension().string()) == ".bin") {
            sheet = fs::path(path_).replace_extension(".cue").string();
            std::error_code error;
            if (!fs::is_regular_file(sheet, error)) {
                //: %1 is the name of the cue sheet looked for beside the .bin
                throw SourceError(deviceText(
                    QT_TRANSLATE_NOOP(
                        "MediaDevice",
                        "a .bin image is played through its cue sheet, and '%1' is missing"),
                    fs::path(sheet).filename().string()));
            }
        }
        useFiles(openCueDisc(sheet));
    }

    void useFiles(std::unique_ptr<FileDisc> disc) {
        const std::string problem = disc->toc().problem();
        if (!problem.empty()) {
            throw SourceError(damagedImage(problem));
        }
        toc_ = disc->toc();
        files_ = std::move(disc);
    }

    void loadIso() {
        std::error_code error;
        const auto size = fs::file_size(path_, error);
        if (error || !isIso(path_) || size % kIsoSector != 0) {
            throw SourceError(
                deviceText(QT_TRANSLATE_NOOP("MediaDevice", "not a valid ISO 9660 image")));
        }
        if (size / kIsoSector > static_cast<std::uintmax_t>(kMaxDiscSectors - kLeadInSectors)) {
            throw SourceError(tooLongForThePlayer());
        }
        toc_ = CdToc{{{kLeadInSectors, false}},
                     kLeadInSectors + static_cast<std::int32_t>(size / kIsoSector),
                     {}};
    }

    void closeImage() {
        files_.reset();
        if (cdio_ != nullptr) {
            cdio_destroy(cdio_);
            cdio_ = nullptr;
        }
    }

    void release() {
        closeImage();
        if (lockFd_ >= 0) {
            ::close(lockFd_); // releases the lock
            lockFd_ = -1;
        }
    }

    std::string path_;
    Kind kind_ = Kind::Cue;
    int lockFd_ = -1;
    CdIo_t* cdio_ = nullptr;
    std::unique_ptr<FileDisc> files_; // a cue sheet's or table of contents' disc
    CdToc toc_;
    bool ended_ = false;
    std::string readError_;
};

} // namespace

std::unique_ptr<DiscSource> openImage(const std::string& path, bool lock) {
    return std::make_unique<ImageSource>(path, lock);
}

} // namespace cd
