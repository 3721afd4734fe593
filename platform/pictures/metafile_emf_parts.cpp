// SPDX-License-Identifier: GPL-3.0-or-later
// The enhanced-metafile player's readers: points, rectangles, transforms, objects, texts and
// bitmaps of a record.
#include "platform/pictures/metafile_emf_player.h"
#include "platform/pictures/picture_loader.h"

#include <uemf.h>
#include <uemf_safe.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace picture_detail::emf {

// Raises BadContent unless count elements of size bytes fit in the bytes after offset.
void needArray(Bytes rec, std::size_t offset, std::uint64_t count, std::size_t size) {
    if (offset > rec.size() || count > (rec.size() - offset) / size) {
        throw BadContent{};
    }
}

// A source rectangle of a bitmap record: its 32-bit values are cut to a range where QRect's
// arithmetic (right = left + width - 1) cannot overflow; bitmaps are far smaller anyway.
QRect sourceRect(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h) {
    const auto cut = [](std::int64_t v) {
        return static_cast<int>(std::clamp<std::int64_t>(v, -(1 << 24), 1 << 24));
    };
    return QRect(cut(x), cut(y), cut(w), cut(h));
}

QRectF EmfPlayer::rectAt(Bytes rec, std::size_t at) {
    const double left = rec.i32(at);
    const double top = rec.i32(at + 4);
    return QRectF(QPointF(left, top), QPointF(rec.i32(at + 8), rec.i32(at + 12)));
}

std::vector<QPointF> EmfPlayer::points32(Bytes rec, std::size_t countAt, std::size_t pointsAt) {
    const std::uint32_t count = rec.u32(countAt);
    needArray(rec, pointsAt, count, 8);
    std::vector<QPointF> points;
    if (count > kMaxShapePoints) {
        return points;
    }
    points.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        points.push_back(pointAt(rec, pointsAt + 8 * std::size_t{i}));
    }
    return points;
}

std::vector<QPointF> EmfPlayer::points16(Bytes rec, std::size_t countAt, std::size_t pointsAt) {
    const std::uint32_t count = rec.u32(countAt);
    needArray(rec, pointsAt, count, 4);
    std::vector<QPointF> points;
    if (count > kMaxShapePoints) {
        return points;
    }
    points.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t at = pointsAt + 4 * std::size_t{i};
        points.emplace_back(rec.i16(at), rec.i16(at + 2));
    }
    return points;
}

// POLYPOLYLINE(16) and POLYPOLYGON(16): nPolys at 24, the total count at 28, the counts, then
// the points.
std::vector<std::vector<QPointF>> EmfPlayer::polyPoints(Bytes rec, bool small) {
    const std::uint32_t polys = rec.u32(24);
    const std::uint32_t total = rec.u32(28);
    needArray(rec, 32, polys, 4);
    const std::size_t pointsAt = 32 + 4 * std::size_t{polys};
    const std::size_t pointSize = small ? 4 : 8;
    needArray(rec, pointsAt, total, pointSize);
    std::vector<std::vector<QPointF>> result;
    if (total > kMaxShapePoints) {
        return result;
    }
    std::uint64_t used = 0;
    for (std::uint32_t p = 0; p < polys; ++p) {
        const std::uint32_t n = rec.u32(32 + 4 * std::size_t{p});
        if (n > total - used) {
            throw BadContent{};
        }
        std::vector<QPointF> points;
        points.reserve(n);
        for (std::uint32_t i = 0; i < n; ++i) {
            const std::size_t at = pointsAt + pointSize * (used + i);
            points.push_back(small ? QPointF(rec.i16(at), rec.i16(at + 2)) : pointAt(rec, at));
        }
        used += n;
        result.push_back(std::move(points));
    }
    return result;
}

std::optional<QTransform> EmfPlayer::xform(Bytes rec, std::size_t at) {
    double m[6];
    for (int i = 0; i < 6; ++i) {
        m[i] = rec.f32(at + 4 * static_cast<std::size_t>(i));
        const double limit = i < 4 ? 1.0e4 : 1.0e9;
        if (!std::isfinite(m[i]) || std::fabs(m[i]) > limit) {
            return std::nullopt;
        }
    }
    return QTransform(m[0], m[1], m[2], m[3], m[4], m[5]);
}

void EmfPlayer::store(Bytes rec, GdiObject object) {
    const std::uint32_t index = rec.u32(8);
    if (index == 0 || index >= handles_) {
        return; // not a place of the table: GDI would refuse the object
    }
    objects_[index] = std::move(object);
}

void EmfPlayer::text(Bytes rec, bool wide) {
    // EMRTEXT at 36: reference point, nChars, offString, fOptions, [rectangle], offDx.
    const QPointF reference = pointAt(rec, 36);
    const std::uint32_t chars = rec.u32(44);
    const std::uint32_t offString = rec.u32(48);
    const std::uint32_t options = rec.u32(52);
    std::optional<QRectF> rect;
    std::size_t offDxAt = 56;
    if (!(options & U_ETO_NO_RECT)) {
        rect = rectAt(rec, 56);
        offDxAt = 72;
    }
    rec.u32(offDxAt);
    needArray(rec, offString, chars, wide ? 2 : 1);
    if (!U_emf_record_safe(reinterpret_cast<const char*>(rec.data()))) {
        throw BadContent{};
    }
    if (options & U_ETO_GLYPH_INDEX) {
        return; // glyph numbers of a font we do not have
    }
    QString string;
    const std::uint32_t shown = std::min<std::uint32_t>(chars, 8192);
    if (wide) {
        std::vector<char16_t> units(shown);
        for (std::uint32_t i = 0; i < shown; ++i) {
            units[i] = rec.u16(offString + 2 * std::size_t{i});
        }
        string = QString::fromUtf16(units.data(), static_cast<qsizetype>(units.size()));
    } else {
        string = QString::fromLatin1(reinterpret_cast<const char*>(rec.data()) + offString,
                                     static_cast<qsizetype>(shown));
    }
    if (rect && rect->isNull()) {
        rect.reset();
    }
    canvas_.text(reference, string, options, rect);
}

void EmfPlayer::bitmap(Bytes rec, std::uint32_t type) {
    // Where each kind keeps its destination, source and bitmap.
    QRectF dest;
    QRect source;
    std::size_t bmiAt = 0;
    std::size_t usageAt = 64;
    std::uint32_t rop = 0x00CC0020; // SRCCOPY
    switch (type) {
    case U_EMR_BITBLT: // dest x,y,cx,cy at 24, rop 40, src x,y 44, bitmap fields at 84
    case U_EMR_STRETCHBLT: {
        dest = QRectF(rec.i32(24), rec.i32(28), rec.i32(32), rec.i32(36));
        rop = rec.u32(40);
        bmiAt = 84;
        usageAt = 80;
        const bool stretch = type == U_EMR_STRETCHBLT;
        const QSize size(rec.i32(stretch ? 100 : 32), rec.i32(stretch ? 104 : 36));
        source = sourceRect(rec.i32(44), rec.i32(48), size.width(), size.height());
        break;
    }
    case U_EMR_SETDIBITSTODEVICE: // dest x,y 24; src x,y,cx,cy 32; bitmap fields at 48
        dest = QRectF(rec.i32(24), rec.i32(28), rec.i32(40), rec.i32(44));
        source = sourceRect(rec.i32(32), rec.i32(36), rec.i32(40), rec.i32(44));
        bmiAt = 48;
        break;
    default: // STRETCHDIBITS: dest x,y 24; src x,y,cx,cy 32; bitmap 48; rop 68; dest cx,cy 72
        dest = QRectF(rec.i32(24), rec.i32(28), rec.i32(72), rec.i32(76));
        source = sourceRect(rec.i32(32), rec.i32(36), rec.i32(40), rec.i32(44));
        bmiAt = 48;
        rop = rec.u32(68);
        break;
    }
    const std::uint32_t offBmi = rec.u32(bmiAt);
    const std::uint32_t cbBmi = rec.u32(bmiAt + 4);
    const std::uint32_t offBits = rec.u32(bmiAt + 8);
    const std::uint32_t cbBits = rec.u32(bmiAt + 12);
    if (cbBmi == 0) {
        if (type == U_EMR_BITBLT || type == U_EMR_STRETCHBLT) {
            canvas_.patBlt(dest, rop); // a blit without a source is a fill
        }
        return;
    }
    const Bytes info = rec.sub(offBmi, cbBmi);
    const Bytes bits = rec.sub(offBits, cbBits);
    if (cbBmi < 40 || !U_emf_record_safe(reinterpret_cast<const char*>(rec.data()))) {
        throw BadContent{};
    }
    if (rec.u32(usageAt) != 0) {
        return; // colour table of palette indices: not drawn
    }
    std::optional<QImage> image = decodeDib(info, bits);
    if (!image) {
        return; // a bitmap the reader cannot draw: skipped, as a device would
    }
    // Source rows count from the bottom of a bottom-up bitmap.
    if (info.i32(8) > 0) {
        source.moveTop(image->height() - source.top() - source.height());
    }
    canvas_.image(dest, *image, source);
}

} // namespace picture_detail::emf
