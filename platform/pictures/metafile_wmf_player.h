// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Windows-metafile player's parts, shared by the files that hold them: the header and record
// walk (metafile_wmf.cpp), the record switch (metafile_wmf_records.cpp), and the readers of
// points, texts, bitmaps and fonts (metafile_wmf_parts.cpp).

#include "platform/pictures/metafile_canvas.h"
#include "platform/pictures/picture_internal.h"

#include <QPointF>
#include <QRectF>
#include <QSize>

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace picture_detail::wmf {

inline constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
inline constexpr std::size_t kPlaceableSize = 22;
inline constexpr std::size_t kHeaderSize = 18;
inline constexpr std::size_t kRecordHead = 6; // Size (32 bits, in 16-bit words) and Function
inline constexpr std::size_t kMaxShapePoints = 1 << 20;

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

// The first window extent of the records (for a metafile without the placeable header).
std::optional<QSize> firstWindowExtent(Bytes records);

} // namespace picture_detail::wmf
