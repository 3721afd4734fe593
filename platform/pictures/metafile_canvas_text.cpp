// SPDX-License-Identifier: GPL-3.0-or-later
// Text on the metafile canvas: fonts, alignment, escapement, the opaque and clipping box.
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

} // namespace picture_detail
