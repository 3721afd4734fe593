// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/pictures/metafile_canvas.h"

#include "platform/pictures/metafile_canvas_limits.h"
#include "platform/pictures/picture_internal.h"
#include "platform/pictures/picture_loader.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace picture_detail {

using namespace canvas_limits;

namespace {

Qt::PenStyle penStyle(int style) {
    switch (style) {
    case 1:
        return Qt::DashLine;
    case 2:
        return Qt::DotLine;
    case 3:
        return Qt::DashDotLine;
    case 4:
        return Qt::DashDotDotLine;
    default:
        return Qt::SolidLine;
    }
}

Qt::BrushStyle hatchStyle(int hatch) {
    switch (hatch) {
    case 0:
        return Qt::HorPattern;
    case 1:
        return Qt::VerPattern;
    case 2:
        return Qt::FDiagPattern;
    case 3:
        return Qt::BDiagPattern;
    case 4:
        return Qt::CrossPattern;
    default:
        return Qt::DiagCrossPattern;
    }
}

} // namespace

QColor colorRef(std::uint32_t bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

MetaCanvas::MetaCanvas(int width, int height)
    : image_(width, height, QImage::Format_ARGB32_Premultiplied),
      budget_(picture_limits::kMaxMetafileWork) {
    if (image_.isNull()) {
        throw BadContent{};
    }
    // What a metafile does not paint stays transparent: the window colour shows through, as
    // it does under transparent metafile pictures.
    image_.fill(Qt::transparent);
    painter_.begin(&image_);
}

MetaCanvas::~MetaCanvas() {
    if (painter_.isActive()) {
        painter_.end();
    }
}

void MetaCanvas::setDeviceToImage(const QTransform& transform, double pxPerMmX, double pxPerMmY) {
    deviceToImage_ = transform;
    pxPerMmX_ = pxPerMmX;
    pxPerMmY_ = pxPerMmY;
}

QTransform MetaCanvas::logicalToImage() const {
    double sx = 1;
    double sy = 1;
    switch (dc_.mapMode) {
    case 2: // MM_LOMETRIC: 0.1 mm, y up
        sx = 0.1 * pxPerMmX_;
        sy = -0.1 * pxPerMmY_;
        break;
    case 3: // MM_HIMETRIC: 0.01 mm
        sx = 0.01 * pxPerMmX_;
        sy = -0.01 * pxPerMmY_;
        break;
    case 4: // MM_LOENGLISH: 0.01 inch
        sx = 0.254 * pxPerMmX_;
        sy = -0.254 * pxPerMmY_;
        break;
    case 5: // MM_HIENGLISH: 0.001 inch
        sx = 0.0254 * pxPerMmX_;
        sy = -0.0254 * pxPerMmY_;
        break;
    case 6: // MM_TWIPS
        sx = 25.4 / 1440 * pxPerMmX_;
        sy = -25.4 / 1440 * pxPerMmY_;
        break;
    case gdi::kMmIsotropic:
    case gdi::kMmAnisotropic: {
        const double wx = dc_.windowExt.width() != 0 ? dc_.windowExt.width() : 1;
        const double wy = dc_.windowExt.height() != 0 ? dc_.windowExt.height() : 1;
        sx = dc_.viewportExt.width() / wx;
        sy = dc_.viewportExt.height() / wy;
        if (dc_.mapMode == gdi::kMmIsotropic) {
            const double s = std::min(std::fabs(sx), std::fabs(sy));
            sx = std::copysign(s, sx);
            sy = std::copysign(s, sy);
        }
        break;
    }
    default:
        break;
    }
    const QTransform page(sx, 0, 0, sy, dc_.viewportOrg.x() - dc_.windowOrg.x() * sx,
                          dc_.viewportOrg.y() - dc_.windowOrg.y() * sy);
    return dc_.world * page * deviceToImage_;
}

void MetaCanvas::save() {
    if (saved_.size() < kMaxSavedStates) {
        saved_.push_back(dc_);
    }
}

void MetaCanvas::restore(int which) {
    const long n = static_cast<long>(saved_.size());
    const long index = which < 0 ? n + which : static_cast<long>(which) - 1;
    if (which == 0 || index < 0 || index >= n) {
        return;
    }
    dc_ = saved_[static_cast<std::size_t>(index)];
    saved_.resize(static_cast<std::size_t>(index));
}

void MetaCanvas::select(const GdiObject& object) {
    if (const auto* pen = std::get_if<GdiPen>(&object)) {
        dc_.pen = *pen;
    } else if (const auto* brush = std::get_if<GdiBrush>(&object)) {
        dc_.brush = *brush;
    } else if (const auto* font = std::get_if<GdiFont>(&object)) {
        dc_.font = *font;
    }
}

void MetaCanvas::selectStock(std::uint32_t index) {
    const auto brush = [&](int style, std::uint32_t bgr) {
        dc_.brush = GdiBrush{style, 0, colorRef(bgr)};
    };
    switch (index) {
    case 0:
        brush(gdi::kBsSolid, 0xFFFFFF);
        break;
    case 1:
        brush(gdi::kBsSolid, 0xC0C0C0);
        break;
    case 2:
        brush(gdi::kBsSolid, 0x808080);
        break;
    case 3:
        brush(gdi::kBsSolid, 0x404040);
        break;
    case 4:
        brush(gdi::kBsSolid, 0x000000);
        break;
    case 5:
        brush(gdi::kBsNull, 0);
        break;
    case 6:
        dc_.pen = GdiPen{0, 0, Qt::white};
        break;
    case 7:
        dc_.pen = GdiPen{0, 0, Qt::black};
        break;
    case 8:
        dc_.pen = GdiPen{gdi::kPsNull, 0, Qt::black};
        break;
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 16:
    case 17:
        dc_.font = GdiFont{};
        break;
    default:
        break;
    }
}

QPen MetaCanvas::qpen() const {
    double width = 0;
    if (dc_.pen.width > 0) {
        const double limit = image_.width() + image_.height();
        width = std::min(dc_.pen.width * meanScale(logicalToImage()), limit);
        if (!std::isfinite(width) || width < 1) {
            width = 0;
        }
    }
    QPen pen(dc_.pen.color, width, penStyle(dc_.pen.style));
    pen.setCapStyle(width > 1 ? Qt::RoundCap : Qt::FlatCap);
    pen.setJoinStyle(width > 1 ? Qt::RoundJoin : Qt::MiterJoin);
    return pen;
}

QBrush MetaCanvas::qbrush() const {
    if (dc_.brush.style == gdi::kBsHatched) {
        return QBrush(dc_.brush.color, hatchStyle(dc_.brush.hatch));
    }
    return QBrush(dc_.brush.color);
}

std::optional<QPainterPath> MetaCanvas::mapped(const QPainterPath& path) const {
    QPainterPath result = logicalToImage().map(path);
    if (!reasonable(result.controlPointRect())) {
        return std::nullopt;
    }
    return result;
}

bool MetaCanvas::spendFill(const QRectF& bounds) {
    const QRectF visible = bounds.intersected(QRectF(image_.rect()));
    work_ += kOpWork + static_cast<std::int64_t>(std::max(0.0, visible.width()) *
                                                 std::max(0.0, visible.height()));
    return hasBudget();
}

bool MetaCanvas::spendStroke(const QPainterPath& path, double width) {
    const double limit = image_.width() + image_.height();
    double cost = 0;
    for (int i = 1; i < path.elementCount(); ++i) {
        const QPainterPath::Element a = path.elementAt(i - 1);
        const QPainterPath::Element b = path.elementAt(i);
        cost += std::min(std::fabs(b.x - a.x) + std::fabs(b.y - a.y), limit) + 1;
        if (cost > static_cast<double>(budget_)) {
            break;
        }
    }
    cost *= std::max(1.0, width) * kStrokeWeight;
    work_ += static_cast<std::int64_t>(std::min(cost, static_cast<double>(budget_))) + kOpWork;
    return hasBudget();
}

void MetaCanvas::applyClip() {
    if (dc_.clip) {
        painter_.setClipRect(*dc_.clip);
    } else {
        painter_.setClipping(false);
    }
}

bool MetaCanvas::addToPath(const QPainterPath& shape) {
    if (!inPath_) {
        return false;
    }
    if (path_ && path_->elementCount() + shape.elementCount() <= kMaxPathElements) {
        path_->addPath(shape);
    }
    return true;
}

// Continues the open figure of the path from the current position with the continuation's
// elements (which start with a move to the current position).
void MetaCanvas::continuePath(const QPainterPath& continuation) {
    if (!path_ || path_->elementCount() + continuation.elementCount() > kMaxPathElements) {
        return;
    }
    if (path_->elementCount() == 0 || path_->currentPosition() != dc_.position) {
        path_->moveTo(dc_.position);
    }
    path_->connectPath(continuation);
}

void MetaCanvas::beginPath() {
    inPath_ = true;
    path_ = QPainterPath();
}

void MetaCanvas::closeFigure() {
    if (inPath_ && path_) {
        path_->closeSubpath();
    }
}

void MetaCanvas::abortPath() {
    inPath_ = false;
    path_.reset();
}

void MetaCanvas::drawCurrentPath(bool stroke, bool fill) {
    if (!path_) {
        return;
    }
    inPath_ = false;
    const QPainterPath path = *path_;
    path_.reset();
    strokeAndFill(path, stroke, fill);
}

void MetaCanvas::strokeAndFill(const QPainterPath& logical, bool stroke, bool fill) {
    if (addToPath(logical)) {
        return;
    }
    const bool doFill = fill && dc_.brush.style != gdi::kBsNull;
    const bool doStroke = stroke && dc_.pen.style != gdi::kPsNull;
    if ((!doFill && !doStroke) || !hasBudget()) {
        return;
    }
    std::optional<QPainterPath> path = mapped(logical);
    if (!path) {
        return;
    }
    path->setFillRule(dc_.fillRule);
    const QPen pen = qpen();
    // Filling costs per edge too: a polygon of many points in a small place is not cheap.
    work_ += doFill ? kEdgeWork * path->elementCount() : 0;
    if ((doFill && !spendFill(path->controlPointRect())) ||
        (doStroke && !spendStroke(*path, pen.widthF()))) {
        return;
    }
    applyClip();
    if (doFill && dc_.brush.style == gdi::kBsHatched && dc_.opaqueBackground) {
        painter_.fillPath(*path, dc_.bkColor);
    }
    painter_.setPen(doStroke ? pen : QPen(Qt::NoPen));
    painter_.setBrush(doFill ? qbrush() : QBrush(Qt::NoBrush));
    painter_.drawPath(*path);
}

void MetaCanvas::fillPath(const QPainterPath& logical, const QBrush& brush) {
    if (!hasBudget()) {
        return;
    }
    std::optional<QPainterPath> path = mapped(logical);
    if (!path || !spendFill(path->controlPointRect())) {
        return;
    }
    applyClip();
    painter_.fillPath(*path, brush);
}

} // namespace picture_detail
