// Windows metafiles (WMF), with the placeable (Aldus) header or without it: the header gives
// the picture's size, then each record is framed, checked and played onto the canvas. Records
// of kinds that are not drawn are skipped, but those that make objects keep their place in the
// object table, so later selections find the right objects.
#include "platform/pictures/metafile_canvas.h"
#include "platform/pictures/picture_internal.h"
#include "platform/pictures/picture_loader.h"

#include <uwmf.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <set>

namespace picture_detail {

namespace {

constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr std::size_t kPlaceableSize = 22;
constexpr std::size_t kHeaderSize = 18;
constexpr std::size_t kRecordHead = 6; // Size (32 bits, in 16-bit words) and Function
constexpr std::size_t kMaxShapePoints = 1 << 20;

// The record functions played or given a place in the object table.
enum Function : std::uint16_t {
    kEof = 0x0000,
    kSetBkColor = 0x0201,
    kSetBkMode = 0x0102,
    kSetPolyFillMode = 0x0106,
    kSetTextColor = 0x0209,
    kSetTextAlign = 0x012E,
    kSetWindowOrg = 0x020B,
    kSetWindowExt = 0x020C,
    kOffsetWindowOrg = 0x020F,
    kScaleWindowExt = 0x0410,
    kLineTo = 0x0213,
    kMoveTo = 0x0214,
    kIntersectClipRect = 0x0416,
    kArc = 0x0817,
    kEllipse = 0x0418,
    kPie = 0x081A,
    kRectangle = 0x041B,
    kRoundRect = 0x061C,
    kPatBlt = 0x061D,
    kSaveDc = 0x001E,
    kSetPixel = 0x041F,
    kTextOut = 0x0521,
    kPolygon = 0x0324,
    kPolyline = 0x0325,
    kRestoreDc = 0x0127,
    kSelectObject = 0x012D,
    kChord = 0x0830,
    kExtTextOut = 0x0A32,
    kPolyPolygon = 0x0538,
    kDibBitBlt = 0x0940,
    kDibStretchBlt = 0x0B41,
    kStretchDib = 0x0F43,
    kDeleteObject = 0x01F0,
    kCreatePalette = 0x00F7,
    kCreatePatternBrush = 0x01F9,
    kCreatePenIndirect = 0x02FA,
    kCreateFontIndirect = 0x02FB,
    kCreateBrushIndirect = 0x02FC,
    kDibCreatePatternBrush = 0x0142,
    kCreateRegion = 0x06FF,
};

// The lowest free place of the table gets the next object, as in GDI.
class ObjectTable {
public:
    explicit ObjectTable(std::uint16_t size) : size_(size) {}
    void create(GdiObject object) {
        int index;
        if (!freed_.empty()) {
            index = *freed_.begin();
            freed_.erase(freed_.begin());
        } else if (next_ < size_) {
            index = next_++;
        } else {
            return; // the table is full: GDI makes no object
        }
        used_[index] = std::move(object);
    }
    void remove(int index) {
        if (used_.erase(index)) {
            freed_.insert(index);
        }
    }
    const GdiObject* find(int index) const {
        const auto it = used_.find(index);
        return it == used_.end() ? nullptr : &it->second;
    }

private:
    int size_;
    int next_ = 0;
    std::map<int, GdiObject> used_;
    std::set<int> freed_;
};

class WmfPlayer {
public:
    WmfPlayer(MetaCanvas& canvas, std::uint16_t objects) : canvas_(canvas), objects_(objects) {}
    void record(std::uint16_t function, Bytes rec);

private:
    static QPointF yx(Bytes rec, std::size_t at) { return QPointF(rec.i16(at + 2), rec.i16(at)); }
    // A RECT16 in the reversed order of most records: bottom, right, top, left.
    static QRectF reversedRect(Bytes rec, std::size_t at) {
        return QRectF(QPointF(rec.i16(at + 6), rec.i16(at + 4)),
                      QPointF(rec.i16(at + 2), rec.i16(at)));
    }
    std::vector<QPointF> points(Bytes rec, std::size_t at, std::uint32_t count) const;
    void text(Bytes rec, bool extended);
    void bitmap(std::uint16_t function, Bytes rec);
    void font(Bytes rec);
    const char* raw(Bytes rec) const { return reinterpret_cast<const char*>(rec.data()); }

    MetaCanvas& canvas_;
    ObjectTable objects_;
};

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

void WmfPlayer::record(std::uint16_t function, Bytes rec) {
    DcState& dc = canvas_.dc();
    switch (function) {
    case kSetBkColor:
        dc.bkColor = colorRef(rec.u32(6));
        break;
    case kSetBkMode:
        dc.opaqueBackground = rec.u16(6) == 2;
        break;
    case kSetPolyFillMode:
        dc.fillRule = rec.u16(6) == 2 ? Qt::WindingFill : Qt::OddEvenFill;
        break;
    case kSetTextColor:
        dc.textColor = colorRef(rec.u32(6));
        break;
    case kSetTextAlign:
        dc.textAlign = rec.u16(6);
        break;
    case kSetWindowOrg:
    case kSetWindowExt: {
        rec.u32(6);
        U_POINT16 point{};
        const int ok = function == kSetWindowOrg ? U_WMRSETWINDOWORG_get(raw(rec), &point)
                                                 : U_WMRSETWINDOWEXT_get(raw(rec), &point);
        if (!ok) {
            throw BadContent{};
        }
        if (function == kSetWindowOrg) {
            dc.windowOrg = QPointF(point.x, point.y);
        } else {
            dc.windowExt = QSizeF(point.x, point.y);
        }
        break;
    }
    case kOffsetWindowOrg:
        dc.windowOrg += yx(rec, 6);
        break;
    case kScaleWindowExt: {
        const double yDen = rec.i16(6), yNum = rec.i16(8), xDen = rec.i16(10), xNum = rec.i16(12);
        if (xDen != 0 && yDen != 0) {
            dc.windowExt =
                QSizeF(dc.windowExt.width() * xNum / xDen, dc.windowExt.height() * yNum / yDen);
        }
        break;
    }
    case kMoveTo:
    case kLineTo: {
        rec.u32(6);
        U_POINT16 point{};
        const int ok = function == kMoveTo ? U_WMRMOVETO_get(raw(rec), &point)
                                           : U_WMRLINETO_get(raw(rec), &point);
        if (!ok) {
            throw BadContent{};
        }
        if (function == kMoveTo) {
            canvas_.moveTo(QPointF(point.x, point.y));
        } else {
            canvas_.lineTo(QPointF(point.x, point.y));
        }
        break;
    }
    case kIntersectClipRect:
        canvas_.intersectClip(reversedRect(rec, 6));
        break;
    case kEllipse:
    case kRectangle: {
        rec.sub(6, 8);
        U_RECT16 r{};
        const int ok = function == kEllipse ? U_WMRELLIPSE_get(raw(rec), &r)
                                            : U_WMRRECTANGLE_get(raw(rec), &r);
        if (!ok) {
            throw BadContent{};
        }
        const QRectF rect(QPointF(r.left, r.top), QPointF(r.right, r.bottom));
        if (function == kEllipse) {
            canvas_.ellipse(rect);
        } else {
            canvas_.rectangle(rect);
        }
        break;
    }
    case kRoundRect:
        canvas_.roundRect(reversedRect(rec, 10), rec.i16(8), rec.i16(6));
        break;
    case kArc:
    case kPie:
    case kChord:
        canvas_.arc(reversedRect(rec, 14), yx(rec, 10), yx(rec, 6),
                    function == kArc   ? MetaCanvas::ArcKind::Arc
                    : function == kPie ? MetaCanvas::ArcKind::Pie
                                       : MetaCanvas::ArcKind::Chord);
        break;
    case kPatBlt:
        canvas_.patBlt(QRectF(rec.i16(16), rec.i16(14), rec.i16(12), rec.i16(10)), rec.u32(6));
        break;
    case kSaveDc:
        canvas_.save();
        break;
    case kRestoreDc:
        canvas_.restore(rec.i16(6));
        break;
    case kSetPixel:
        canvas_.setPixel(yx(rec, 10), colorRef(rec.u32(6)));
        break;
    case kTextOut:
        text(rec, false);
        break;
    case kExtTextOut:
        text(rec, true);
        break;
    case kPolygon:
    case kPolyline: {
        const std::vector<QPointF> shape = points(rec, 8, rec.u16(6));
        if (function == kPolygon) {
            canvas_.polygon(shape);
        } else {
            canvas_.polyline(shape);
        }
        break;
    }
    case kPolyPolygon: {
        const std::uint16_t polys = rec.u16(6);
        std::size_t at = 8 + 2 * std::size_t{polys};
        rec.sub(8, 2 * std::size_t{polys});
        std::vector<std::vector<QPointF>> shapes;
        std::size_t total = 0;
        for (std::uint16_t i = 0; i < polys; ++i) {
            const std::uint16_t count = rec.u16(8 + 2 * std::size_t{i});
            shapes.push_back(points(rec, at, count));
            total += count;
            at += 4 * std::size_t{count};
            if (total > kMaxShapePoints) {
                return;
            }
        }
        canvas_.polyPolygon(shapes);
        break;
    }
    case kSelectObject:
        if (const GdiObject* object = objects_.find(rec.u16(6))) {
            canvas_.select(*object);
        }
        break;
    case kDeleteObject:
        objects_.remove(rec.u16(6));
        break;
    case kCreatePenIndirect: {
        rec.sub(6, 10);
        U_PEN pen{};
        if (!U_WMRCREATEPENINDIRECT_get(raw(rec), &pen)) {
            throw BadContent{};
        }
        std::uint32_t color = 0;
        std::memcpy(&color, &pen.Color, sizeof color);
        objects_.create(GdiPen{pen.Style & 0xF,
                               static_cast<double>(static_cast<std::int16_t>(pen.Widthw[0])),
                               colorRef(color)});
        break;
    }
    case kCreateBrushIndirect: {
        const std::uint16_t style = rec.u16(6);
        objects_.create(GdiBrush{style == gdi::kBsNull || style == gdi::kBsHatched
                                     ? static_cast<int>(style)
                                     : gdi::kBsSolid,
                                 rec.u16(12), colorRef(rec.u32(8))});
        break;
    }
    case kCreateFontIndirect:
        font(rec);
        break;
    case kCreatePalette:
    case kCreatePatternBrush:
    case kDibCreatePatternBrush:
    case kCreateRegion:
        objects_.create(std::monostate{});
        break;
    case kDibBitBlt:
    case kDibStretchBlt:
    case kStretchDib:
        bitmap(function, rec);
        break;
    default:
        break; // not drawn
    }
}

// The first window extent of the records (for a metafile without the placeable header).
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

} // namespace

QImage playWindowsMetafile(Bytes file) {
    std::size_t headerAt = 0;
    QRect box;
    int inch = 0;
    const bool placeable = file.has(0, 4) && file.u32(0) == kPlaceableKey;
    if (placeable) {
        if (!file.has(0, kPlaceableSize)) {
            throw CutOff{};
        }
        std::uint16_t checksum = 0;
        for (std::size_t i = 0; i < 10; ++i) {
            checksum ^= file.u16(2 * i);
        }
        if (checksum != file.u16(20)) {
            throw BadContent{};
        }
        box = QRect(QPoint(file.i16(6), file.i16(8)), QPoint(file.i16(10), file.i16(12)));
        inch = file.u16(14) ? file.u16(14) : 96;
        headerAt = kPlaceableSize;
    }
    if (!file.has(headerAt, kHeaderSize)) {
        if (placeable) {
            throw CutOff{};
        }
        throw BadContent{};
    }
    const Bytes header = file.sub(headerAt, kHeaderSize);
    const std::uint16_t type = header.u16(0);
    const std::uint16_t version = header.u16(4);
    if ((type != 1 && type != 2) || header.u16(2) != 9 ||
        (version != 0x0100 && version != 0x0300)) {
        throw BadContent{};
    }
    const std::uint64_t total = 2 * std::uint64_t{header.u32(6)};
    if (total > file.size() - headerAt) {
        throw CutOff{};
    }
    if (total < kHeaderSize + kRecordHead) {
        throw BadContent{};
    }
    const Bytes records = file.sub(headerAt + kHeaderSize, total - kHeaderSize);

    // The picture's size at the screen's 96 pixels per inch.
    std::int64_t width = 0;
    std::int64_t height = 0;
    QRectF window;
    if (placeable) {
        const std::int64_t boxWidth = std::int64_t{file.i16(10)} - file.i16(6);
        const std::int64_t boxHeight = std::int64_t{file.i16(12)} - file.i16(8);
        if (boxWidth < 0 || boxHeight < 0) {
            throw BadContent{};
        }
        width = (boxWidth * 96 + inch / 2) / inch;
        height = (boxHeight * 96 + inch / 2) / inch;
        window = QRectF(file.i16(6), file.i16(8), static_cast<double>(boxWidth),
                        static_cast<double>(boxHeight));
    } else {
        const std::optional<QSize> extent = firstWindowExtent(records);
        if (!extent) {
            throw BadContent{};
        }
        width = extent->width();
        height = extent->height();
        window = QRectF(0, 0, width, height);
    }
    if (width > picture_limits::kMaxMetafileSide || height > picture_limits::kMaxMetafileSide) {
        throw BadContent{};
    }
    const bool empty = width == 0 || height == 0;
    MetaCanvas canvas(empty ? 1 : static_cast<int>(width), empty ? 1 : static_cast<int>(height));
    DcState& dc = canvas.dc();
    dc.mapMode = gdi::kMmAnisotropic;
    dc.windowOrg = window.topLeft();
    dc.windowExt = window.size();
    dc.viewportExt = QSizeF(static_cast<double>(width), static_cast<double>(height));
    WmfPlayer player(canvas, header.u16(10));

    const char* const limit = reinterpret_cast<const char*>(records.data()) + records.size();
    std::size_t offset = 0;
    std::int64_t count = 0;
    while (offset < records.size()) {
        if (!records.has(offset, kRecordHead)) {
            throw BadContent{};
        }
        const std::uint64_t size = 2 * std::uint64_t{records.u32(offset)};
        if (size < kRecordHead || size > records.size() - offset) {
            throw BadContent{};
        }
        const Bytes rec = records.sub(offset, size);
        // libUEMF's own framing check agrees with ours.
        if (U_WMRRECSAFE_get(reinterpret_cast<const char*>(rec.data()), limit) != size) {
            throw BadContent{};
        }
        const std::uint16_t function = rec.u16(4);
        if (function == kEof) {
            break;
        }
        if (!empty && ++count <= picture_limits::kMaxMetafileRecords && canvas.hasBudget()) {
            player.record(function, rec);
        }
        offset += size;
    }
    return empty ? QImage() : canvas.takeImage();
}

} // namespace picture_detail
