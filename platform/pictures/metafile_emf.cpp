// Enhanced metafiles (EMF): the header gives the picture's frame, then each record is framed,
// checked (our own bounds-checked reads first, then libUEMF's record check) and played onto the
// canvas. Records of kinds that are not drawn are skipped.
#include "platform/pictures/metafile_canvas.h"
#include "platform/pictures/picture_internal.h"
#include "platform/pictures/picture_loader.h"

#include <uemf.h>
#include <uemf_safe.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace picture_detail {

namespace {

constexpr std::uint32_t kSignature = 0x464D4520; // " EMF"
constexpr std::size_t kMinHeaderSize = 88;
constexpr std::uint32_t kStockBit = 0x80000000u;
constexpr std::size_t kMaxShapePoints = 1 << 20;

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

class EmfPlayer {
public:
    EmfPlayer(Bytes file, MetaCanvas& canvas, std::uint32_t handles)
        : file_(file), canvas_(canvas), handles_(handles) {}

    void play(std::size_t end);

private:
    void record(std::uint32_t type, Bytes rec);
    std::vector<QPointF> points32(Bytes rec, std::size_t countAt, std::size_t pointsAt);
    std::vector<QPointF> points16(Bytes rec, std::size_t countAt, std::size_t pointsAt);
    std::vector<std::vector<QPointF>> polyPoints(Bytes rec, bool small);
    static QRectF rectAt(Bytes rec, std::size_t at);
    static QPointF pointAt(Bytes rec, std::size_t at) {
        return QPointF(rec.i32(at), rec.i32(at + 4));
    }
    void store(Bytes rec, GdiObject object);
    void text(Bytes rec, bool wide);
    void bitmap(Bytes rec, std::uint32_t type);
    std::optional<QTransform> xform(Bytes rec, std::size_t at);

    Bytes file_;
    MetaCanvas& canvas_;
    std::uint32_t handles_;
    std::unordered_map<std::uint32_t, GdiObject> objects_;
};

void EmfPlayer::play(std::size_t end) {
    const Bytes records = file_.sub(0, end);
    std::size_t offset = 0;
    std::int64_t count = 0;
    while (offset < end) {
        if (!records.has(offset, 8)) {
            throw BadContent{};
        }
        const std::uint32_t type = records.u32(offset);
        const std::uint32_t size = records.u32(offset + 4);
        if (size < 8 || size % 4 != 0 || size > end - offset) {
            throw BadContent{};
        }
        if (type == U_EMR_EOF) {
            return;
        }
        if (++count <= picture_limits::kMaxMetafileRecords && canvas_.hasBudget()) {
            record(type, records.sub(offset, size));
        }
        offset += size;
    }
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

void EmfPlayer::record(std::uint32_t type, Bytes rec) {
    const auto safe = [&] {
        if (!U_emf_record_safe(reinterpret_cast<const char*>(rec.data()))) {
            throw BadContent{};
        }
    };
    DcState& dc = canvas_.dc();
    switch (type) {
    case U_EMR_POLYBEZIER:
    case U_EMR_POLYGON:
    case U_EMR_POLYLINE:
    case U_EMR_POLYBEZIERTO:
    case U_EMR_POLYLINETO:
    case U_EMR_POLYBEZIER16:
    case U_EMR_POLYGON16:
    case U_EMR_POLYLINE16:
    case U_EMR_POLYBEZIERTO16:
    case U_EMR_POLYLINETO16: {
        const bool small = type >= U_EMR_POLYBEZIER16;
        const std::vector<QPointF> points = small ? points16(rec, 24, 28) : points32(rec, 24, 28);
        safe();
        switch (small ? type - U_EMR_POLYBEZIER16 + U_EMR_POLYBEZIER : type) {
        case U_EMR_POLYBEZIER:
            canvas_.polyBezier(points);
            break;
        case U_EMR_POLYGON:
            canvas_.polygon(points);
            break;
        case U_EMR_POLYLINE:
            canvas_.polyline(points);
            break;
        case U_EMR_POLYBEZIERTO:
            canvas_.polyBezierTo(points);
            break;
        default:
            canvas_.polylineTo(points);
            break;
        }
        break;
    }
    case U_EMR_POLYPOLYLINE:
    case U_EMR_POLYPOLYGON:
    case U_EMR_POLYPOLYLINE16:
    case U_EMR_POLYPOLYGON16: {
        const bool small = type == U_EMR_POLYPOLYLINE16 || type == U_EMR_POLYPOLYGON16;
        const auto polys = polyPoints(rec, small);
        safe();
        if (type == U_EMR_POLYPOLYGON || type == U_EMR_POLYPOLYGON16) {
            canvas_.polyPolygon(polys);
        } else {
            for (const auto& points : polys) {
                canvas_.polyline(points);
            }
        }
        break;
    }
    case U_EMR_SETWINDOWEXTEX:
        dc.windowExt = QSizeF(rec.i32(8), rec.i32(12));
        break;
    case U_EMR_SETWINDOWORGEX:
        dc.windowOrg = pointAt(rec, 8);
        break;
    case U_EMR_SETVIEWPORTEXTEX:
        dc.viewportExt = QSizeF(rec.i32(8), rec.i32(12));
        break;
    case U_EMR_SETVIEWPORTORGEX:
        dc.viewportOrg = pointAt(rec, 8);
        break;
    case U_EMR_SCALEVIEWPORTEXTEX:
    case U_EMR_SCALEWINDOWEXTEX: {
        const double xNum = rec.i32(8), xDen = rec.i32(12), yNum = rec.i32(16), yDen = rec.i32(20);
        if (xDen != 0 && yDen != 0) {
            QSizeF& ext = type == U_EMR_SCALEWINDOWEXTEX ? dc.windowExt : dc.viewportExt;
            ext = QSizeF(ext.width() * xNum / xDen, ext.height() * yNum / yDen);
        }
        break;
    }
    case U_EMR_SETPIXELV:
        canvas_.setPixel(pointAt(rec, 8), colorRef(rec.u32(16)));
        break;
    case U_EMR_SETMAPMODE:
        dc.mapMode = static_cast<int>(rec.u32(8));
        break;
    case U_EMR_SETBKMODE:
        dc.opaqueBackground = rec.u32(8) == 2;
        break;
    case U_EMR_SETPOLYFILLMODE:
        dc.fillRule = rec.u32(8) == 2 ? Qt::WindingFill : Qt::OddEvenFill;
        break;
    case U_EMR_SETTEXTALIGN:
        dc.textAlign = rec.u32(8);
        break;
    case U_EMR_SETTEXTCOLOR:
        dc.textColor = colorRef(rec.u32(8));
        break;
    case U_EMR_SETBKCOLOR:
        dc.bkColor = colorRef(rec.u32(8));
        break;
    case U_EMR_MOVETOEX:
        canvas_.moveTo(pointAt(rec, 8));
        break;
    case U_EMR_LINETO:
        canvas_.lineTo(pointAt(rec, 8));
        break;
    case U_EMR_INTERSECTCLIPRECT:
        canvas_.intersectClip(rectAt(rec, 8));
        break;
    case U_EMR_EXTSELECTCLIPRGN:
        if (rec.u32(8) == 0 && rec.u32(12) == 5) { // no region with RGN_COPY: no clip
            canvas_.resetClip();
        }
        break;
    case U_EMR_SAVEDC:
        canvas_.save();
        break;
    case U_EMR_RESTOREDC:
        canvas_.restore(rec.i32(8));
        break;
    case U_EMR_SETWORLDTRANSFORM:
        if (const auto t = xform(rec, 8)) {
            dc.world = *t;
        }
        break;
    case U_EMR_MODIFYWORLDTRANSFORM: {
        const std::uint32_t mode = rec.u32(32);
        const auto t = xform(rec, 8);
        if (mode == 1) {
            dc.world = QTransform();
        } else if (t && mode == 2) {
            dc.world = *t * dc.world;
        } else if (t && mode == 3) {
            dc.world = dc.world * *t;
        } else if (t && mode == 4) {
            dc.world = *t;
        }
        break;
    }
    case U_EMR_SELECTOBJECT: {
        const std::uint32_t index = rec.u32(8);
        if (index & kStockBit) {
            canvas_.selectStock(index & ~kStockBit);
        } else if (const auto it = objects_.find(index); it != objects_.end()) {
            canvas_.select(it->second);
        }
        break;
    }
    case U_EMR_CREATEPEN:
        store(rec, GdiPen{static_cast<int>(rec.u32(12) & 0xF), static_cast<double>(rec.i32(16)),
                          colorRef(rec.u32(24))});
        break;
    case U_EMR_EXTCREATEPEN: {
        const std::uint32_t style = rec.u32(28);
        const std::uint32_t width = rec.u32(32);
        const bool noBrush = rec.u32(36) == gdi::kBsNull;
        const QColor color = colorRef(rec.u32(40));
        rec.u32(48);
        if (rec.u32(16) != 0) { // a pattern bitmap: it must lie inside the record
            rec.sub(rec.u32(12), rec.u32(16));
            rec.sub(rec.u32(20), rec.u32(24));
            if (rec.u32(16) < 40) {
                throw BadContent{};
            }
        }
        safe();
        store(rec, GdiPen{noBrush ? gdi::kPsNull : static_cast<int>(style & 0xF),
                          (style & 0x00010000) ? static_cast<double>(width) : 0.0, color});
        break;
    }
    case U_EMR_CREATEBRUSHINDIRECT: {
        const std::uint32_t style = rec.u32(12);
        store(rec,
              GdiBrush{style == gdi::kBsNull || style == gdi::kBsHatched ? static_cast<int>(style)
                                                                         : gdi::kBsSolid,
                       static_cast<int>(rec.u32(20)), colorRef(rec.u32(16))});
        break;
    }
    case U_EMR_CREATEPALETTE:
    case U_EMR_CREATEMONOBRUSH:
    case U_EMR_CREATEDIBPATTERNBRUSHPT:
    case U_EMR_CREATECOLORSPACE:
    case U_EMR_CREATECOLORSPACEW:
        store(rec, std::monostate{});
        break;
    case U_EMR_DELETEOBJECT:
        objects_.erase(rec.u32(8));
        break;
    case U_EMR_EXTCREATEFONTINDIRECTW: {
        GdiFont font;
        font.height = rec.i32(12);
        font.escapement = rec.i32(20);
        font.weight = rec.i32(28);
        font.italic = rec.u8(32) != 0;
        font.underline = rec.u8(33) != 0;
        font.strikeOut = rec.u8(34) != 0;
        std::vector<char16_t> face;
        for (std::size_t i = 0; i < 32; ++i) {
            const char16_t unit = rec.u16(40 + 2 * i);
            if (unit == 0) {
                break;
            }
            face.push_back(unit);
        }
        safe();
        font.face = QString::fromUtf16(face.data(), static_cast<qsizetype>(face.size()));
        store(rec, font);
        break;
    }
    case U_EMR_ELLIPSE:
        canvas_.ellipse(rectAt(rec, 8));
        break;
    case U_EMR_RECTANGLE:
        canvas_.rectangle(rectAt(rec, 8));
        break;
    case U_EMR_ROUNDRECT:
        canvas_.roundRect(rectAt(rec, 8), rec.i32(24), rec.i32(28));
        break;
    case U_EMR_ARC:
    case U_EMR_CHORD:
    case U_EMR_PIE:
        canvas_.arc(rectAt(rec, 8), pointAt(rec, 24), pointAt(rec, 32),
                    type == U_EMR_ARC     ? MetaCanvas::ArcKind::Arc
                    : type == U_EMR_CHORD ? MetaCanvas::ArcKind::Chord
                                          : MetaCanvas::ArcKind::Pie);
        break;
    case U_EMR_BEGINPATH:
        canvas_.beginPath();
        break;
    case U_EMR_ENDPATH:
        canvas_.endPath();
        break;
    case U_EMR_CLOSEFIGURE:
        canvas_.closeFigure();
        break;
    case U_EMR_ABORTPATH:
        canvas_.abortPath();
        break;
    case U_EMR_FILLPATH:
        canvas_.drawCurrentPath(false, true);
        break;
    case U_EMR_STROKEPATH:
        canvas_.drawCurrentPath(true, false);
        break;
    case U_EMR_STROKEANDFILLPATH:
        canvas_.drawCurrentPath(true, true);
        break;
    case U_EMR_EXTTEXTOUTA:
    case U_EMR_EXTTEXTOUTW:
        text(rec, type == U_EMR_EXTTEXTOUTW);
        break;
    case U_EMR_BITBLT:
    case U_EMR_STRETCHBLT:
    case U_EMR_SETDIBITSTODEVICE:
    case U_EMR_STRETCHDIBITS:
        bitmap(rec, type);
        break;
    default:
        break; // not drawn
    }
}

} // namespace

QImage playEnhancedMetafile(Bytes file) {
    if (!file.has(0, kMinHeaderSize) || file.u32(0) != U_EMR_HEADER || file.u32(40) != kSignature) {
        throw BadContent{};
    }
    const std::uint32_t headerSize = file.u32(4);
    const std::uint32_t bytes = file.u32(48);
    if (bytes > file.size()) {
        throw CutOff{};
    }
    if (headerSize < kMinHeaderSize || headerSize % 4 != 0 || headerSize > bytes) {
        throw BadContent{};
    }
    // libUEMF reads records through its structs: give it 4-byte aligned records.
    std::vector<std::uint32_t> aligned((bytes + 3) / 4);
    std::memcpy(aligned.data(), file.data(), bytes);
    const Bytes data(reinterpret_cast<const unsigned char*>(aligned.data()), bytes);
    if (!U_emf_record_safe(reinterpret_cast<const char*>(data.data()))) {
        throw BadContent{};
    }

    const std::int64_t frameLeft = data.i32(24);
    const std::int64_t frameTop = data.i32(28);
    const std::int64_t frameWidth = data.i32(32) - frameLeft; // 0.01 mm
    const std::int64_t frameHeight = data.i32(36) - frameTop;
    const std::int64_t deviceX = data.i32(72);
    const std::int64_t deviceY = data.i32(76);
    const std::int64_t mmX = data.i32(80);
    const std::int64_t mmY = data.i32(84);
    if (frameWidth < 0 || frameHeight < 0 || deviceX <= 0 || deviceY <= 0 || mmX <= 0 || mmY <= 0) {
        throw BadContent{};
    }
    // The picture's size at the screen's 96 pixels per inch, as metafile pictures are measured.
    const std::int64_t width = (frameWidth * 96 + 1270) / 2540;
    const std::int64_t height = (frameHeight * 96 + 1270) / 2540;
    if (width > picture_limits::kMaxMetafileSide || height > picture_limits::kMaxMetafileSide) {
        throw BadContent{};
    }
    const std::uint32_t handles = data.u16(56);
    if (width == 0 || height == 0) {
        // Nothing to draw on; the records must still hold together.
        MetaCanvas none(1, 1);
        EmfPlayer(data, none, handles).play(bytes);
        return QImage();
    }
    MetaCanvas canvas(static_cast<int>(width), static_cast<int>(height));
    // Reference-device pixels to 0.01 mm, less the frame's corner, to the picture.
    QTransform toImage;
    toImage.scale(static_cast<double>(width) / static_cast<double>(frameWidth),
                  static_cast<double>(height) / static_cast<double>(frameHeight));
    toImage.translate(-static_cast<double>(frameLeft), -static_cast<double>(frameTop));
    toImage.scale(100.0 * static_cast<double>(mmX) / static_cast<double>(deviceX),
                  100.0 * static_cast<double>(mmY) / static_cast<double>(deviceY));
    canvas.setDeviceToImage(toImage, static_cast<double>(deviceX) / static_cast<double>(mmX),
                            static_cast<double>(deviceY) / static_cast<double>(mmY));
    EmfPlayer(data, canvas, handles).play(bytes);
    return canvas.takeImage();
}

} // namespace picture_detail
