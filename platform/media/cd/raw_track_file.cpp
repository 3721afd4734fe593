// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/cd/raw_track_file.h"

#include "platform/media/cd/disc_source.h"
#include "platform/media/cd/image_messages.h"
#include "platform/media/device_texts.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace cd {
namespace {

class RawTrackFile : public TrackFile {
public:
    RawTrackFile(const std::string& path, std::string shownName, bool bigEndian,
                 std::string document)
        : shownName_(std::move(shownName)), document_(std::move(document)), bigEndian_(bigEndian) {
        // Without O_NONBLOCK, opening a named pipe would wait for a writer for ever; what is not
        // a file is refused below, before anything reads it.
        fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd_ < 0) {
            const int error = errno;
            if (error == ENOENT) {
                //: %1 is the data file's name, %2 the sheet ("the cue sheet" or "the table of
                //: contents", as translated)
                throw SourceError(deviceText(
                    QT_TRANSLATE_NOOP("MediaDevice", "the data file '%1' named by %2 is missing"),
                    shownName_, document_));
            }
            //: %1 is the data file's name, %2 the sheet that names it, %3 why
            throw SourceError(deviceText(
                QT_TRANSLATE_NOOP("MediaDevice", "cannot read the data file '%1' named by %2: %3"),
                shownName_, document_, pathProblem(error)));
        }
        struct stat st {};
        if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd_);
            //: %1 is the data file's name, %2 the sheet that names it
            throw SourceError(deviceText(
                QT_TRANSLATE_NOOP("MediaDevice", "the data file '%1' named by %2 is not a file"),
                shownName_, document_));
        }
        bytes_ = st.st_size;
    }
    ~RawTrackFile() override { ::close(fd_); }
    RawTrackFile(const RawTrackFile&) = delete;
    RawTrackFile& operator=(const RawTrackFile&) = delete;

    std::int64_t bytes() const override { return bytes_; }

    // Reader thread.
    Read read(std::int64_t offset, std::int64_t count, std::uint8_t* out,
              std::string& why) override {
        std::int64_t done = 0;
        while (done < count) {
            const ssize_t n = ::pread(fd_, out + done, static_cast<std::size_t>(count - done),
                                      static_cast<off_t>(offset + done));
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n < 0) {
                //: %1 is the data file's name, %2 the system's reason
                why = deviceText(
                    QT_TRANSLATE_NOOP("MediaDevice", "cannot read the data file '%1': %2"),
                    shownName_, std::strerror(errno));
                return Read::Failed;
            }
            if (n == 0) {
                why = deviceText(
                    QT_TRANSLATE_NOOP("MediaDevice",
                                      "the data file '%1' ends before the sectors played"),
                    shownName_);
                return Read::Ended;
            }
            done += n;
        }
        if (bigEndian_) {
            for (std::int64_t i = 0; i + 1 < count; i += 2) {
                std::swap(out[i], out[i + 1]);
            }
        }
        return Read::Done;
    }

private:
    std::string shownName_;
    std::string document_;
    bool bigEndian_;
    int fd_ = -1;
    std::int64_t bytes_ = 0;
};

} // namespace

std::unique_ptr<TrackFile> openRawTrackFile(const std::string& path, const std::string& shownName,
                                            bool bigEndian, const std::string& document) {
    return std::make_unique<RawTrackFile>(path, shownName, bigEndian, document);
}

} // namespace cd
