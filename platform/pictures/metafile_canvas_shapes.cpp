// SPDX-License-Identifier: GPL-3.0-or-later
// The shapes, pixels, pictures and clip of the metafile canvas.
#include "platform/pictures/metafile_canvas.h"

#include "platform/pictures/metafile_canvas_limits.h"
#include "platform/pictures/picture_internal.h"
#include "platform/pictures/picture_loader.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace picture_detail {

using namespace canvas_limits;

void MetaCanvas::lineTo(QPointF p) {
    QPainterPath path(dc_.position);
    path.lineTo(p);
    if (inPath_) {
        continuePath(path);
    } else {
        strokeAndFill(path, true, false);
    }
    dc_.position = p;
}

void MetaCanvas::polylineTo(const std::vector<QPointF>& points) {
    if (points.empty()) {
        return;
    }
    QPainterPath path(dc_.position);
    for (const QPointF& p : points) {
        path.lineTo(p);
    }
    if (inPath_) {
        continuePath(path);
    } else {
        strokeAndFill(path, true, false);
    }
    dc_.position = points.back();
}

void MetaCanvas::polyBezier(const std::vector<QPointF>& points) {
    if (points.size() < 4) {
        return;
    }
    QPainterPath path(points.front());
    for (std::size_t i = 1; i + 2 < points.size(); i += 3) {
        path.cubicTo(points[i], points[i + 1], points[i + 2]);
    }
    strokeAndFill(path, true, false);
}

void MetaCanvas::polyBezierTo(const std::vector<QPointF>& points) {
    if (points.size() < 3) {
        return;
    }
    QPainterPath path(dc_.position);
    std::size_t i = 0;
    for (; i + 2 < points.size(); i += 3) {
        path.cubicTo(points[i], points[i + 1], points[i + 2]);
    }
    if (inPath_) {
        continuePath(path);
    } else {
        strokeAndFill(path, true, false);
    }
    dc_.position = points[i - 1];
}

void MetaCanvas::arc(const QRectF& rect, QPointF start, QPointF end, ArcKind kind) {
    const QRectF box = rect.normalized();
    if (box.width() <= 0 || box.height() <= 0) {
        return;
    }
    const QPointF c = box.center();
    const auto angle = [&](QPointF p) {
        return std::atan2(-(p.y() - c.y()) / box.height(), (p.x() - c.x()) / box.width()) * 180 /
               std::numbers::pi;
    };
    const double from = angle(start);
    double sweep = angle(end) - from;
    if (sweep <= 0) {
        sweep += 360;
    }
    QPainterPath path;
    if (kind == ArcKind::Pie) {
        path.moveTo(c);
        path.arcTo(box, from, sweep);
    } else {
        path.arcMoveTo(box, from);
        path.arcTo(box, from, sweep);
    }
    if (kind != ArcKind::Arc) {
        path.closeSubpath();
    }
    strokeAndFill(path, true, kind != ArcKind::Arc);
}

void MetaCanvas::polyline(const std::vector<QPointF>& points) {
    if (points.size() < 2) {
        return;
    }
    QPainterPath path(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) {
        path.lineTo(points[i]);
    }
    strokeAndFill(path, true, false);
}

void MetaCanvas::polygon(const std::vector<QPointF>& points) {
    polyPolygon({points});
}

void MetaCanvas::polyPolygon(const std::vector<std::vector<QPointF>>& polygons) {
    QPainterPath path;
    for (const auto& points : polygons) {
        if (points.size() < 2) {
            continue;
        }
        path.moveTo(points.front());
        for (std::size_t i = 1; i < points.size(); ++i) {
            path.lineTo(points[i]);
        }
        path.closeSubpath();
    }
    if (!path.isEmpty()) {
        strokeAndFill(path, true, true);
    }
}

void MetaCanvas::rectangle(const QRectF& rect) {
    QPainterPath path;
    path.addRect(rect.normalized());
    strokeAndFill(path, true, true);
}

void MetaCanvas::roundRect(const QRectF& rect, double cornerW, double cornerH) {
    QPainterPath path;
    path.addRoundedRect(rect.normalized(), std::fabs(cornerW) / 2, std::fabs(cornerH) / 2);
    strokeAndFill(path, true, true);
}

void MetaCanvas::ellipse(const QRectF& rect) {
    QPainterPath path;
    path.addEllipse(rect.normalized());
    strokeAndFill(path, true, true);
}

void MetaCanvas::patBlt(const QRectF& rect, std::uint32_t rop) {
    QPainterPath path;
    path.addRect(rect.normalized());
    switch (rop) {
    case 0x00F00021: // PATCOPY
        if (dc_.brush.style != gdi::kBsNull) {
            fillPath(path, qbrush());
        }
        break;
    case 0x00000042: // BLACKNESS
        fillPath(path, Qt::black);
        break;
    case 0x00FF0062: // WHITENESS
        fillPath(path, Qt::white);
        break;
    default:
        break;
    }
}

void MetaCanvas::setPixel(QPointF p, const QColor& color) {
    const QPointF at = logicalToImage().map(p);
    if (!reasonable(at) || !spendFill(QRectF(at, QSizeF(1, 1)))) {
        return;
    }
    applyClip();
    painter_.fillRect(QRectF(std::floor(at.x()), std::floor(at.y()), 1, 1), color);
}

void MetaCanvas::image(const QRectF& dest, const QImage& source, const QRect& sourceRect) {
    if (!hasBudget()) {
        return;
    }
    const QTransform toImage = logicalToImage();
    const QPointF a = toImage.map(dest.topLeft());
    const QPointF b = toImage.map(dest.bottomRight());
    const QRectF target = QRectF(a, b).normalized();
    const QRect part = sourceRect.normalized().intersected(source.rect());
    if (!reasonable(target) || part.isEmpty() || target.isEmpty()) {
        return;
    }
    work_ += static_cast<std::int64_t>(part.width()) * part.height();
    if (!spendFill(target)) {
        return;
    }
    QImage piece = source.copy(part);
    if (b.x() < a.x() || b.y() < a.y()) {
        piece = piece.mirrored(b.x() < a.x(), b.y() < a.y());
    }
    applyClip();
    painter_.drawImage(target, piece);
}

void MetaCanvas::intersectClip(const QRectF& rect) {
    const QRectF mappedRect = logicalToImage().mapRect(rect.normalized());
    if (!reasonable(mappedRect)) {
        return;
    }
    dc_.clip = dc_.clip ? dc_.clip->intersected(mappedRect) : mappedRect;
}

QImage MetaCanvas::takeImage() {
    painter_.end();
    return image_;
}

} // namespace picture_detail
