#include "platform/pictures/metafile_canvas.h"

#include "platform/pictures/picture_internal.h"
#include "platform/pictures/picture_loader.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace picture_detail {

namespace {

// Shapes whose image coordinates reach beyond this are skipped: they cannot be meant for a
// picture of at most 4096 pixels, and huge values only cost the rasterizer.
constexpr double kFar = 1.0e6;
constexpr std::size_t kMaxSavedStates = 1024;
constexpr qsizetype kMaxTextLength = 8192;
constexpr int kMaxPathElements = 1 << 20;
constexpr qsizetype kMaxFaces = 64;
// The work budget's prices, measured on this machine's kind (a budget of 2^29 is about a second
// of drawing whatever the records are): a pixel filled costs 1, a drawing call 1024, an edge of
// a filled shape 32, a pixel stroked 12, a text 32768, a font not used before 2^21 (so at most
// 256 fonts: each new one builds a font engine and its glyph cache).
constexpr std::int64_t kOpWork = 1024;
constexpr std::int64_t kEdgeWork = 32;
constexpr double kStrokeWeight = 12;
constexpr std::int64_t kTextWork = 1 << 15;
constexpr std::int64_t kNewFontWork = 1 << 21;
constexpr std::int64_t kFaceLookupWork = 1 << 20;

bool reasonable(const QRectF& r) {
    return std::isfinite(r.left()) && std::isfinite(r.top()) && std::isfinite(r.right()) &&
           std::isfinite(r.bottom()) && std::fabs(r.left()) < kFar && std::fabs(r.right()) < kFar &&
           std::fabs(r.top()) < kFar && std::fabs(r.bottom()) < kFar;
}

bool reasonable(QPointF p) {
    return reasonable(QRectF(p, QSizeF(0, 0)));
}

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

// The scale of a transform along its y axis, and its mean linear scale.
double yScale(const QTransform& t) {
    return std::hypot(t.m21(), t.m22());
}
double meanScale(const QTransform& t) {
    return std::sqrt(std::fabs(t.m11() * t.m22() - t.m12() * t.m21()));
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

void MetaCanvas::text(QPointF reference, const QString& text, std::uint32_t options,
                      const std::optional<QRectF>& rect) {
    if (!hasBudget()) {
        return;
    }
    const QTransform toImage = logicalToImage();
    std::optional<QRectF> box;
    if (rect) {
        box = toImage.mapRect(rect->normalized());
        if (!reasonable(*box)) {
            return;
        }
        if ((options & gdi::kEtoOpaque) && spendFill(*box)) {
            applyClip();
            painter_.fillRect(*box, dc_.bkColor);
        }
    }
    const bool updateCp = (dc_.textAlign & gdi::kTaUpdateCp) != 0;
    const QPointF at = toImage.map(updateCp ? dc_.position : reference);
    if (text.isEmpty() || !reasonable(at)) {
        return;
    }
    const QString shown = text.left(kMaxTextLength);

    const double limit = picture_limits::kMaxMetafileSide;
    double pixels = std::fabs(dc_.font.height) * yScale(toImage);
    if (dc_.font.height == 0 || !std::isfinite(pixels)) {
        pixels = 12;
    }
    pixels = std::clamp(pixels, 1.0, limit);
    // A new face name costs a look-up in the system's font configuration: only so many faces
    // per picture, and each one counts as work; beyond them the default faces serve.
    QString face = dc_.font.face;
    if (!face.isEmpty() && !faces_.contains(face)) {
        if (faces_.size() >= kMaxFaces) {
            face.clear();
        } else {
            faces_.insert(face);
            work_ += kFaceLookupWork;
        }
    }
    QFont font;
    QStringList families;
    if (!face.isEmpty()) {
        families << face;
    }
    families << QStringLiteral("Liberation Sans") << QStringLiteral("DejaVu Sans");
    font.setFamilies(families);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    const int weight = dc_.font.weight <= 0 ? 400 : std::clamp(dc_.font.weight, 100, 900);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(dc_.font.italic);
    font.setUnderline(dc_.font.underline);
    font.setStrikeOut(dc_.font.strikeOut);

    // A font not used before in this picture makes a new font engine: that costs.
    const QString key = font.key();
    if (!fonts_.contains(key)) {
        fonts_.insert(key);
        work_ += kNewFontWork;
        if (!hasBudget()) {
            return;
        }
    }
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(shown);
    const double ascent = metrics.ascent();
    const double descent = metrics.descent();
    double dx = 0;
    if ((dc_.textAlign & gdi::kTaCenter) == gdi::kTaCenter) {
        dx = -width / 2;
    } else if (dc_.textAlign & gdi::kTaRight) {
        dx = -width;
    }
    double dy = ascent;
    if ((dc_.textAlign & gdi::kTaBaseline) == gdi::kTaBaseline) {
        dy = 0;
    } else if (dc_.textAlign & gdi::kTaBottom) {
        dy = -descent;
    }
    // Work: the text's box on the picture, and each glyph drawn once at its size.
    const QRectF cell(at.x() + dx, at.y() + dy - ascent, std::min(width, 2 * limit),
                      ascent + descent);
    work_ += kTextWork + static_cast<std::int64_t>(pixels * pixels) + shown.size() * 16;
    if (!spendFill(cell)) {
        return;
    }

    painter_.save();
    applyClip();
    if (box && (options & gdi::kEtoClipped)) {
        painter_.setClipRect(*box, Qt::IntersectClip);
    }
    painter_.translate(at);
    painter_.rotate(-dc_.font.escapement / 10.0);
    if (dc_.opaqueBackground) {
        painter_.fillRect(QRectF(dx, dy - ascent, width, ascent + descent), dc_.bkColor);
    }
    painter_.setFont(font);
    painter_.setPen(dc_.textColor);
    painter_.drawText(QPointF(dx, dy), shown);
    painter_.restore();

    if (updateCp) {
        const double sx = std::hypot(toImage.m11(), toImage.m12());
        if (sx > 0) {
            dc_.position.rx() += width / sx;
        }
    }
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
