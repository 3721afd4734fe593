// SPDX-License-Identifier: GPL-3.0-or-later
// The enhanced-metafile player's record switch: one short case per record kind.
#include "platform/pictures/metafile_emf_player.h"
#include "platform/pictures/picture_loader.h"

#include <uemf.h>
#include <uemf_safe.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace picture_detail::emf {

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

} // namespace picture_detail::emf
