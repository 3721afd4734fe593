// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The limits and prices shared by the parts of the metafile canvas: how far a shape may reach,
// how deep the saved states and how long a text may be, and what each kind of drawing costs
// from the work budget.

#include <QPointF>
#include <QRectF>
#include <QTransform>

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace picture_detail::canvas_limits {

// Shapes whose image coordinates reach beyond this are skipped: they cannot be meant for a
// picture of at most 4096 pixels, and huge values only cost the rasterizer.
inline constexpr double kFar = 1.0e6;
inline constexpr std::size_t kMaxSavedStates = 1024;
inline constexpr qsizetype kMaxTextLength = 8192;
inline constexpr int kMaxPathElements = 1 << 20;
inline constexpr qsizetype kMaxFaces = 64;
// The work budget's prices, measured on this machine's kind (a budget of 2^29 is about a second
// of drawing whatever the records are): a pixel filled costs 1, a drawing call 1024, an edge of
// a filled shape 32, a pixel stroked 12, a text 32768, a font not used before 2^21 (so at most
// 256 fonts: each new one builds a font engine and its glyph cache).
inline constexpr std::int64_t kOpWork = 1024;
inline constexpr std::int64_t kEdgeWork = 32;
inline constexpr double kStrokeWeight = 12;
inline constexpr std::int64_t kTextWork = 1 << 15;
inline constexpr std::int64_t kNewFontWork = 1 << 21;
inline constexpr std::int64_t kFaceLookupWork = 1 << 20;

// Finite and not far off the picture.
inline bool reasonable(const QRectF& r) {
    return std::isfinite(r.left()) && std::isfinite(r.top()) && std::isfinite(r.right()) &&
           std::isfinite(r.bottom()) && std::fabs(r.left()) < kFar && std::fabs(r.right()) < kFar &&
           std::fabs(r.top()) < kFar && std::fabs(r.bottom()) < kFar;
}

inline bool reasonable(QPointF p) {
    return reasonable(QRectF(p, QSizeF(0, 0)));
}

// The scale of a transform along its y axis, and its mean linear scale.
inline double yScale(const QTransform& t) {
    return std::hypot(t.m21(), t.m22());
}
inline double meanScale(const QTransform& t) {
    return std::sqrt(std::fabs(t.m11() * t.m22() - t.m12() * t.m21()));
}

} // namespace picture_detail::canvas_limits
