// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/cd/toc_layout.h"

#include "platform/media/cd/disc_source.h"
#include "platform/media/cd/image_messages.h"
#include "platform/media/device_texts.h"

namespace cd {
namespace {

SourceError invalid(int line, const std::string& why) {
    return SourceError(notAValidToc(line, why));
}

std::int64_t sectorsOf(std::int64_t bytes, std::int64_t bytesPerSector) {
    return (bytes + bytesPerSector - 1) / bytesPerSector;
}

} // namespace

DiscLayout layOutToc(const TocSheet& sheet,
                     const std::function<std::int64_t(std::size_t)>& fileBytes) {
    DiscLayout layout;
    std::int64_t disc = kLeadInSectors;
    const auto grow = [&disc](std::int64_t sectors) {
        if (sectors > kMaxDiscSectors || (disc += sectors) > kMaxDiscSectors) {
            throw SourceError(tooLongForThePlayer());
        }
    };
    for (std::size_t i = 0; i < sheet.tracks.size(); ++i) {
        const TocTrack& t = sheet.tracks[i];
        const int n = static_cast<int>(i + 1);
        const std::int64_t sector = t.bytesPerSector;
        // Each piece's length, now that the files are measured.
        std::vector<std::int64_t> lengths;
        std::int64_t total = 0;
        std::int64_t startBytes = 0;
        for (const TocPiece& p : t.pieces) {
            std::int64_t bytes = p.bytes;
            if (p.file >= 0) {
                const std::int64_t held = fileBytes(static_cast<std::size_t>(p.file));
                if (bytes < 0) {
                    bytes = held - p.offset;
                }
                if (bytes <= 0 || p.offset + bytes > held) {
                    throw invalid(0, pastFileEnd(p.line, n,
                                                 sheet.files[static_cast<std::size_t>(p.file)].name,
                                                 held / sector));
                }
            }
            if (bytes > kMaxDiscSectors * sector) {
                throw SourceError(tooLongForThePlayer());
            }
            total += bytes;
            if (static_cast<int>(lengths.size()) < t.startAfterPieces) {
                startBytes += bytes;
            }
            lengths.push_back(bytes);
            if (total > kMaxDiscSectors * sector) {
                throw SourceError(tooLongForThePlayer());
            }
        }
        const std::int64_t sectors = sectorsOf(total, sector);
        const std::int64_t pregap =
            t.startSectors >= 0 ? t.startSectors : sectorsOf(startBytes, sector);
        if (pregap >= sectors) {
            //: %1 is a track's number, %2 its length as minutes:seconds:frames
            throw invalid(t.startLine,
                          deviceText(QT_TRANSLATE_NOOP("MediaDevice",
                                                       "START lies at or past the end of track "
                                                       "%1, which is %2 long"),
                                     std::to_string(n), msfText(sectors)));
        }
        // The sectors whose first byte lies in a piece come from it.
        std::int64_t at = 0;
        const std::int64_t trackStart = disc;
        for (std::size_t k = 0; k < t.pieces.size(); ++k) {
            const TocPiece& p = t.pieces[k];
            const std::int64_t first = sectorsOf(at, sector);
            at += lengths[k];
            std::int64_t count = sectorsOf(at, sector) - first;
            if (count <= 0) {
                continue;
            }
            if (p.file < 0) {
                layout.segments.push_back({disc, count, -1, 0, kBytesPerSector, true});
                grow(count);
                continue;
            }
            const std::int64_t offset = p.offset + first * sector - (at - lengths[k]);
            // A last sector that runs past the end of the file is the zeros cdrdao pads with.
            const bool padded =
                offset + count * sector > fileBytes(static_cast<std::size_t>(p.file));
            if (count > (padded ? 1 : 0)) {
                const std::int64_t fromFile = count - (padded ? 1 : 0);
                layout.segments.push_back(
                    {disc, fromFile, p.file, offset, t.bytesPerSector, t.audio});
                grow(fromFile);
            }
            if (padded) {
                layout.segments.push_back({disc, 1, -1, 0, kBytesPerSector, true});
                grow(1);
            }
        }
        layout.toc.tracks.push_back(
            {static_cast<std::int32_t>(trackStart + pregap), t.audio, t.preEmphasis});
        layout.toc.text.tracks.push_back(t.text);
    }
    layout.toc.leadoutLba = static_cast<std::int32_t>(disc);
    layout.toc.text.disc = sheet.text;
    return layout;
}

} // namespace cd
