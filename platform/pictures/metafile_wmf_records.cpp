// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows-metafile player's record switch: one short case per record function.
#include "platform/pictures/metafile_wmf_player.h"
#include "platform/pictures/picture_loader.h"

#include <uwmf.h>

#include <cstdlib>
#include <cstring>

namespace picture_detail::wmf {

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

} // namespace picture_detail::wmf
