// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/cd/disc_layout.h"

#include "platform/media/cd/disc_source.h"

namespace cd {
namespace {

// Builds the layout one step at a time; every sum stays in 64 bits and is checked against the
// longest disc the device can count, so hostile numbers cannot wrap.
class LayoutBuilder {
public:
    LayoutBuilder(const CueSheet& sheet, const std::function<std::int64_t(std::size_t)>& fileBytes)
        : sheet_(sheet), fileBytes_(fileBytes) {}

    DiscLayout build() {
        std::int32_t previousSize = kBytesPerSector;
        for (std::size_t i = 0; i < sheet_.tracks.size(); ++i) {
            const CueTrack& t = sheet_.tracks[i];
            const int n = static_cast<int>(i + 1);
            if (static_cast<int>(t.file) != file_) {
                if (file_ >= 0 && t.index0InPreviousFile) {
                    // INDEX 00 lies in the file before: the rest of that file is this track's gap.
                    requireAhead(t.index0, n);
                    copyTo(t.index0, previousSize);
                    silence(postgap_);
                    closeFile(t.bytesPerSector);
                } else {
                    closeFile(previousSize);
                    silence(postgap_);
                }
                file_ = static_cast<int>(t.file);
                sector_ = 0;
                byte_ = 0;
                if (!t.index0InPreviousFile && t.index0 > t.index1) {
                    throw backwards(n);
                }
            } else {
                const std::int64_t gapStart = t.index0 >= 0 ? t.index0 : t.index1;
                if (t.index1 < gapStart) {
                    throw backwards(n);
                }
                requireAhead(gapStart, n);
                copyTo(gapStart, previousSize);
                silence(postgap_);
            }
            requireAhead(t.index1, n);
            copyTo(t.index1, t.bytesPerSector); // the gap in the file before INDEX 01
            silence(t.silentPregap);
            layout_.toc.tracks.push_back({static_cast<std::int32_t>(disc_), t.audio});
            layout_.toc.text.tracks.push_back(t.text);
            postgap_ = t.silentPostgap;
            previousSize = t.bytesPerSector;
        }
        closeFile(previousSize);
        silence(postgap_);
        layout_.toc.leadoutLba = static_cast<std::int32_t>(disc_);
        layout_.toc.text.disc = sheet_.text;
        return std::move(layout_);
    }

private:
    static SourceError backwards(int n) {
        return SourceError("the disc image is damaged: the cue sheet's indexes run backwards at "
                           "track " +
                           std::to_string(n));
    }

    void requireAhead(std::int64_t sector, int n) const {
        if (sector < sector_) {
            throw backwards(n);
        }
    }

    void grow(std::int64_t sectors) {
        disc_ += sectors;
        if (disc_ > kMaxDiscSectors) {
            throw SourceError("the disc is longer than the player can count (about 596 hours)");
        }
    }

    // The current file's sectors up to `sector`, each of `size` bytes.
    void copyTo(std::int64_t sector, std::int32_t size) {
        if (sector <= sector_) {
            return;
        }
        const std::int64_t count = sector - sector_;
        if (count > kMaxDiscSectors) {
            grow(count); // raises
        }
        layout_.segments.push_back({disc_, count, file_, byte_, size});
        grow(count);
        byte_ += count * size;
        sector_ = sector;
    }

    void silence(std::int64_t sectors) {
        if (sectors > 0) {
            if (sectors > kMaxDiscSectors) {
                grow(sectors); // raises
            }
            layout_.segments.push_back({disc_, sectors, -1, 0, kBytesPerSector});
            grow(sectors);
        }
    }

    // The rest of the current file. A track that has nothing of its file still takes a sector,
    // which fails when read.
    void closeFile(std::int32_t size) {
        if (file_ < 0) {
            return;
        }
        const std::int64_t bytes = fileBytes_(static_cast<std::size_t>(file_));
        std::int64_t rest = bytes > byte_ ? (bytes - byte_) / size : 0;
        if (rest == 0 && !layout_.toc.tracks.empty() && layout_.toc.tracks.back().lba == disc_) {
            rest = 1;
        }
        copyTo(sector_ + rest, size);
    }

    const CueSheet& sheet_;
    const std::function<std::int64_t(std::size_t)>& fileBytes_;
    DiscLayout layout_;
    std::int64_t disc_ = kLeadInSectors;
    int file_ = -1;
    std::int64_t sector_ = 0; // sectors of the current file laid out so far
    std::int64_t byte_ = 0;   // and their bytes
    std::int64_t postgap_ = 0;
};

} // namespace

DiscLayout layOutDisc(const CueSheet& sheet,
                      const std::function<std::int64_t(std::size_t)>& fileBytes) {
    return LayoutBuilder(sheet, fileBytes).build();
}

} // namespace cd
