// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows-metafile player's readers: points, texts, bitmaps and fonts of a record, and the
// first window extent.
#include "platform/pictures/metafile_wmf_player.h"
#include "platform/pictures/picture_loader.h"

#include <uwmf.h>

#include <cstdlib>
#include <cstring>

namespace picture_detail::wmf {

std::vector<QPointF> WmfPlayer::points(Bytes rec, std::size_t at, std::uint32_t count) const {
    if (at > rec.size() || count > (rec.size() - at) / 4) {
        throw BadContent{};
    }
    std::vector<QPointF> result;
    if (count > kMaxShapePoints) {
        return result;
    }
    result.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t p = at + 4 * std::size_t{i};
        result.emplace_back(rec.i16(p), rec.i16(p + 2));
    }
    return result;
}

void WmfPlayer::text(Bytes rec, bool extended) {
    QPointF reference;
    std::size_t length = 0;
    std::size_t stringAt = 0;
    std::uint16_t options = 0;
    std::optional<QRectF> rect;
    if (extended) {
        reference = yx(rec, 6);
        length = rec.u16(10);
        options = rec.u16(12);
        stringAt = 14;
        if (options & (gdi::kEtoOpaque | gdi::kEtoClipped)) {
            rect = QRectF(QPointF(rec.i16(14), rec.i16(16)), QPointF(rec.i16(18), rec.i16(20)));
            stringAt = 22;
        }
    } else {
        length = rec.u16(6);
        stringAt = 8;
        reference = yx(rec, stringAt + ((length + 1) & ~std::size_t{1}));
    }
    const Bytes string = rec.sub(stringAt, length);
    if (options & 0x0010) { // ETO_GLYPH_INDEX: glyph numbers of a font we do not have
        return;
    }
    canvas_.text(reference,
                 QString::fromLatin1(reinterpret_cast<const char*>(string.data()),
                                     static_cast<qsizetype>(std::min<std::size_t>(length, 8192))),
                 options, rect);
}

void WmfPlayer::bitmap(std::uint16_t function, Bytes rec) {
    const std::uint32_t words = rec.u32(0);
    QRectF dest;
    QRect source;
    std::size_t dibAt = 0;
    switch (function) {
    case kDibBitBlt:
        if (words == (kDibBitBlt >> 8) + 3u) {
            return; // the form without a bitmap: a raster operation on the destination alone
        }
        source = QRect(rec.i16(12), rec.i16(10), rec.i16(16), rec.i16(14));
        dest = QRectF(rec.i16(20), rec.i16(18), rec.i16(16), rec.i16(14));
        dibAt = 22;
        break;
    case kDibStretchBlt:
        if (words == (kDibStretchBlt >> 8) + 3u) {
            return;
        }
        source = QRect(rec.i16(16), rec.i16(14), rec.i16(12), rec.i16(10));
        dest = QRectF(rec.i16(24), rec.i16(22), rec.i16(20), rec.i16(18));
        dibAt = 26;
        break;
    default: // StretchDib
        if (rec.u16(10) != 0) {
            return; // colour table of palette indices: not drawn
        }
        source = QRect(rec.i16(18), rec.i16(16), rec.i16(14), rec.i16(12));
        dest = QRectF(rec.i16(26), rec.i16(24), rec.i16(22), rec.i16(20));
        dibAt = 28;
        break;
    }
    const Bytes dib = rec.from(dibAt);
    if (!dib.has(0, 40)) {
        throw BadContent{};
    }
    std::optional<QImage> image = decodePackedDib(dib);
    if (!image) {
        return; // a bitmap the reader cannot draw: skipped, as a device would
    }
    if (dib.i32(8) > 0) {
        source.moveTop(image->height() - source.top() - source.height());
    }
    canvas_.image(dest, *image, source);
}

void WmfPlayer::font(Bytes rec) {
    GdiFont font;
    font.height = rec.i16(6);
    font.escapement = rec.i16(10);
    font.weight = rec.i16(14);
    font.italic = rec.u8(16) != 0;
    font.underline = rec.u8(17) != 0;
    font.strikeOut = rec.u8(18) != 0;
    QByteArray face;
    for (std::size_t i = 24; i < rec.size() && i < 24 + 32; ++i) {
        const std::uint8_t c = rec.u8(i);
        if (c == 0) {
            break;
        }
        face.append(static_cast<char>(c));
    }
    font.face = QString::fromLatin1(face);
    objects_.create(font);
}

std::optional<QSize> firstWindowExtent(Bytes records) {
    std::size_t offset = 0;
    while (records.has(offset, kRecordHead)) {
        const std::uint64_t size = 2 * std::uint64_t{records.u32(offset)};
        if (size < kRecordHead || size > records.size() - offset) {
            return std::nullopt;
        }
        const std::uint16_t function = records.u16(offset + 4);
        if (function == kSetWindowExt && size >= 10) {
            return QSize(std::abs(records.i16(offset + 8)), std::abs(records.i16(offset + 6)));
        }
        if (function == kEof) {
            break;
        }
        offset += size;
    }
    return std::nullopt;
}

} // namespace picture_detail::wmf
