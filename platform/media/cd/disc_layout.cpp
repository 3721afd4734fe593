// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/cd/disc_layout.h"

#include "platform/media/cd/disc_source.h"
#include "platform/media/cd/image_messages.h"
#include "platform/media/device_texts.h"

namespace cd {
namespace {

// Builds the layout one step at a time; every sum stays in 64 bits and is checked against the
// longest disc the device can count, so hostile numbers cannot wrap.
class LayoutBuilder {
public:
    LayoutBuilder(const CueSheet& sheet, const std::function<std::int64_t(std::size_t)>& fileBytes)
        : sheet_(sheet), fileBytes_(fileBytes) {}

    DiscLayout build() {
        Format previous{kBytesPerSector, true};
        const std::size_t boundary = firstSessionBoundary();
        for (std::size_t i = 0; i < sheet_.tracks.size(); ++i) {
            const CueTrack& t = sheet_.tracks[i];
            const int n = static_cast<int>(i + 1);
            const Format format{t.bytesPerSector, t.audio};
            // A PREGAP line's silence comes first, before the gap an INDEX 00 marks in a file.
            const bool silenceAtIndex0 = t.index0 >= 0;
            if (static_cast<int>(t.file) != file_) {
                if (file_ >= 0 && t.index0InPreviousFile) {
                    // INDEX 00 lies in the file before: the rest of that file is this track's gap.
                    requireAhead(t.index0, n);
                    copyTo(t.index0, previous);
                    requireInFile(t.index0Line, n, false);
                    silence(postgap_);
                    markSessionEnd(i, boundary);
                    silence(t.silentPregap);
                    closeFile(format);
                } else {
                    closeFile(previous);
                    silence(postgap_);
                    markSessionEnd(i, boundary);
                }
                file_ = static_cast<int>(t.file);
                sector_ = 0;
                byte_ = 0;
                if (!t.index0InPreviousFile && t.index0 > t.index1) {
                    throw backwards(n);
                }
                if (silenceAtIndex0 && !t.index0InPreviousFile && t.silentPregap > 0) {
                    copyTo(t.index0, format);
                    silence(t.silentPregap);
                }
            } else {
                const std::int64_t gapStart = t.index0 >= 0 ? t.index0 : t.index1;
                if (t.index1 < gapStart) {
                    throw backwards(n);
                }
                requireAhead(gapStart, n);
                copyTo(gapStart, previous);
                silence(postgap_);
                markSessionEnd(i, boundary);
                if (silenceAtIndex0) {
                    silence(t.silentPregap);
                }
            }
            requireAhead(t.index1, n);
            copyTo(t.index1, format); // the gap in the file before INDEX 01
            // A data track left out may start at the very end of its file: it has no sectors
            // there, and takes the one sector a track must have.
            requireInFile(t.index1Line, n, !t.unripped);
            if (!silenceAtIndex0) {
                silence(t.silentPregap);
            }
            if (!layout_.toc.tracks.empty() && layout_.toc.tracks.back().lba == disc_) {
                //: %1 is a track's number, %2 the number of the track before it
                throw SourceError(notAValidCueSheet(
                    t.index1Line,
                    deviceText(
                        QT_TRANSLATE_NOOP("MediaDevice", "track %1 starts where track %2 does"),
                        std::to_string(n), std::to_string(n - 1))));
            }
            layout_.toc.tracks.push_back(
                {static_cast<std::int32_t>(disc_), t.audio, t.preEmphasis});
            layout_.toc.text.tracks.push_back(t.text);
            postgap_ = t.silentPostgap;
            previous = format;
        }
        closeFile(previous);
        silence(postgap_);
        layout_.toc.leadoutLba = static_cast<std::int32_t>(disc_);
        layout_.toc.text.disc = sheet_.text;
        // The sheet's own numbers, where they fit a disc's 1 to 99.
        if (sheet_.firstTrackNumber >= 1 &&
            sheet_.firstTrackNumber - 1 + sheet_.tracks.size() <= std::size_t{kMaxTracks}) {
            layout_.toc.firstTrack = sheet_.firstTrackNumber;
        }
        return std::move(layout_);
    }

private:
    // How the current track's sectors are held in its file.
    struct Format {
        std::int32_t bytesPerSector;
        bool sound;
    };

    // The first track after the disc's first session: the first of a later REM SESSION, else a
    // data track after the audio (an enhanced CD); none (the number of tracks) without either.
    std::size_t firstSessionBoundary() const {
        const auto& tracks = sheet_.tracks;
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            if (tracks[i].session > tracks.front().session) {
                return i;
            }
        }
        for (std::size_t i = 1; i < tracks.size(); ++i) {
            if (!tracks[i].audio && tracks[i - 1].audio) {
                return i;
            }
        }
        return tracks.size();
    }

    // The first session ends where the image puts the end of its last track, before the gap of
    // the track after it: an image keeps no lead-out and lead-in between the sessions, so the
    // disc's identity counts the audio session to there.
    void markSessionEnd(std::size_t track, std::size_t boundary) {
        if (track == boundary) {
            layout_.toc.firstSessionEnd = static_cast<std::int32_t>(disc_);
        }
    }

    SourceError backwards(int n) const {
        return SourceError(damagedImage(onLine(
            sheet_.tracks[static_cast<std::size_t>(n - 1)].index1Line,
            deviceText(QT_TRANSLATE_NOOP("MediaDevice",
                                         "the cue sheet's indexes run backwards at track %1"),
                       std::to_string(n)))));
    }

    void requireAhead(std::int64_t sector, int n) const {
        if (sector < sector_) {
            throw backwards(n);
        }
    }

    // An index must lie inside its file (a track starting at its very end would have nothing
    // to play); INDEX 00 of a track whose INDEX 01 is in the next file may lie at its end.
    void requireInFile(int line, int n, bool inside) const {
        const std::int64_t bytes = fileBytes_(static_cast<std::size_t>(file_));
        if (byte_ > bytes || (inside && byte_ == bytes)) {
            const CueTrack& t = sheet_.tracks[static_cast<std::size_t>(n - 1)];
            throw SourceError(notAValidCueSheet(
                0, pastFileEnd(line, n, sheet_.files[static_cast<std::size_t>(file_)].name,
                               bytes / t.bytesPerSector)));
        }
    }

    void grow(std::int64_t sectors) {
        disc_ += sectors;
        if (disc_ > kMaxDiscSectors) {
            throw SourceError(tooLongForThePlayer());
        }
    }

    // The current file's sectors up to `sector`, each as `format` says.
    void copyTo(std::int64_t sector, Format format) {
        if (sector <= sector_) {
            return;
        }
        const std::int64_t count = sector - sector_;
        if (count > kMaxDiscSectors) {
            grow(count); // raises
        }
        layout_.segments.push_back(
            {disc_, count, file_, byte_, format.bytesPerSector, format.sound});
        grow(count);
        byte_ += count * format.bytesPerSector;
        sector_ = sector;
    }

    void silence(std::int64_t sectors) {
        if (sectors > 0) {
            if (sectors > kMaxDiscSectors) {
                grow(sectors); // raises
            }
            layout_.segments.push_back({disc_, sectors, -1, 0, kBytesPerSector, true});
            grow(sectors);
        }
    }

    // The rest of the current file. A track that has nothing of its file still takes a sector,
    // which fails when read.
    void closeFile(Format format) {
        if (file_ < 0) {
            return;
        }
        const std::int64_t bytes = fileBytes_(static_cast<std::size_t>(file_));
        std::int64_t rest = bytes > byte_ ? (bytes - byte_) / format.bytesPerSector : 0;
        if (rest == 0 && !layout_.toc.tracks.empty() && layout_.toc.tracks.back().lba == disc_) {
            rest = 1;
        }
        copyTo(sector_ + rest, format);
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
