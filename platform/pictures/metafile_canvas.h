// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing side of the metafile players: a GDI-like device context (pen, brush, font, colours,
// mapping mode, window and viewport, world transform, clip, current position, a saved-state
// stack) over a QImage, with QPainter doing the drawing. Both players (WMF and EMF) feed it.
//
// Every shape is mapped to image coordinates first; shapes that land far outside the image or
// at non-finite places are skipped, and a work budget (pixels touched, estimated) stops the
// drawing of a metafile that would take too long. Nothing here can fail on bad values.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSet>
#include <QString>
#include <QTransform>

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace picture_detail {

// GDI's values, as the records hold them.
namespace gdi {
inline constexpr int kPsNull = 5;
inline constexpr int kBsSolid = 0;
inline constexpr int kBsNull = 1;
inline constexpr int kBsHatched = 2;
inline constexpr int kMmText = 1;
inline constexpr int kMmIsotropic = 7;
inline constexpr int kMmAnisotropic = 8;
inline constexpr std::uint32_t kTaRight = 2;
inline constexpr std::uint32_t kTaCenter = 6;
inline constexpr std::uint32_t kTaBottom = 8;
inline constexpr std::uint32_t kTaBaseline = 24;
inline constexpr std::uint32_t kTaUpdateCp = 1;
inline constexpr std::uint32_t kEtoOpaque = 2;
inline constexpr std::uint32_t kEtoClipped = 4;
} // namespace gdi

// A COLORREF (0x00BBGGRR).
QColor colorRef(std::uint32_t bgr);

struct GdiPen {
    int style = 0;    // PS_ style (low 4 bits)
    double width = 0; // logical units; 0 is one pixel
    QColor color = Qt::black;
};

struct GdiBrush {
    int style = gdi::kBsSolid;
    int hatch = 0;
    QColor color = Qt::white;
};

struct GdiFont {
    double height = 0; // logical units; negative: character height, positive: cell height
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int escapement = 0; // tenths of a degree, counter-clockwise
    QString face;
};

// An object of the metafile's object table; monostate stands for kinds that are not drawn
// (palettes, regions, pattern brushes), which still take their place in the table.
using GdiObject = std::variant<std::monostate, GdiPen, GdiBrush, GdiFont>;

struct DcState {
    GdiPen pen;
    GdiBrush brush;
    GdiFont font;
    QColor textColor = Qt::black;
    QColor bkColor = Qt::white;
    bool opaqueBackground = true;
    std::uint32_t textAlign = 0;
    Qt::FillRule fillRule = Qt::OddEvenFill;
    QPointF position; // logical
    int mapMode = gdi::kMmText;
    QPointF windowOrg;
    QSizeF windowExt{1, 1};
    QPointF viewportOrg;
    QSizeF viewportExt{1, 1};
    QTransform world;
    std::optional<QRectF> clip; // image coordinates
};

class MetaCanvas {
public:
    // A white picture of width x height (each from 1 to the limit).
    MetaCanvas(int width, int height);
    ~MetaCanvas();
    MetaCanvas(const MetaCanvas&) = delete;
    MetaCanvas& operator=(const MetaCanvas&) = delete;

    // Reference-device pixels to image pixels, and the device's pixels per millimetre (for the
    // metric mapping modes).
    void setDeviceToImage(const QTransform& transform, double pxPerMmX, double pxPerMmY);

    DcState& dc() { return dc_; }
    void save();
    // GDI's RestoreDC: negative is relative to the top of the stack, positive an absolute depth.
    void restore(int which);
    // Applies the selection of a pen, brush or font object.
    void select(const GdiObject& object);
    // A stock object (the low bits of 0x8000000n).
    void selectStock(std::uint32_t index);

    // False once the work budget is spent: the players then stop.
    bool hasBudget() const { return work_ < budget_; }

    // --- drawing, in logical coordinates
    void moveTo(QPointF p) { dc_.position = p; }
    void lineTo(QPointF p);
    void polyline(const std::vector<QPointF>& points);
    // From the current position, which moves to the last point.
    void polylineTo(const std::vector<QPointF>& points);
    // Cubic Bezier curves: a start point then three points per curve; the To form starts at the
    // current position.
    void polyBezier(const std::vector<QPointF>& points);
    void polyBezierTo(const std::vector<QPointF>& points);
    // Arcs of the ellipse in rect from the ray through start to the ray through end,
    // counter-clockwise: the arc alone, closed by a chord, or a pie slice.
    enum class ArcKind { Arc, Chord, Pie };
    void arc(const QRectF& rect, QPointF start, QPointF end, ArcKind kind);
    void polygon(const std::vector<QPointF>& points);
    void polyPolygon(const std::vector<std::vector<QPointF>>& polygons);
    void rectangle(const QRectF& rect);
    void roundRect(const QRectF& rect, double cornerW, double cornerH);
    void ellipse(const QRectF& rect);
    void fillPath(const QPainterPath& path, const QBrush& brush);
    void strokeAndFill(const QPainterPath& path, bool stroke, bool fill);
    void patBlt(const QRectF& rect, std::uint32_t rop);
    void setPixel(QPointF p, const QColor& color);
    // ETO_ options; rect (logical) is the opaque or clipping rectangle when given.
    void text(QPointF reference, const QString& text, std::uint32_t options,
              const std::optional<QRectF>& rect);
    void image(const QRectF& dest, const QImage& source, const QRect& sourceRect);
    void intersectClip(const QRectF& rect);
    // The path bracket: between begin and end, shapes are added to the path instead of drawn;
    // the path is then stroked, filled or both, once.
    void beginPath();
    void endPath() { inPath_ = false; }
    void closeFigure();
    void abortPath();
    void drawCurrentPath(bool stroke, bool fill);
    void resetClip() { dc_.clip.reset(); }

    // The transform from logical coordinates to the image for the current state.
    QTransform logicalToImage() const;
    QImage takeImage();

private:
    QPen qpen() const;
    QBrush qbrush() const;
    // The path in image coordinates, or nothing when it is not fit to be drawn.
    std::optional<QPainterPath> mapped(const QPainterPath& path) const;
    bool spendFill(const QRectF& bounds);
    bool spendStroke(const QPainterPath& path, double width);
    void applyClip();
    // Adds to the open path (true) when a path bracket is open.
    bool addToPath(const QPainterPath& shape);
    void continuePath(const QPainterPath& continuation);

    QImage image_;
    QPainter painter_;
    DcState dc_;
    std::vector<DcState> saved_;
    bool inPath_ = false;
    std::optional<QPainterPath> path_;
    QTransform deviceToImage_;
    double pxPerMmX_ = 96 / 25.4;
    double pxPerMmY_ = 96 / 25.4;
    QSet<QString> faces_; // the font faces asked for so far (each costs a font look-up)
    QSet<QString> fonts_; // the fonts (face, size, style) used so far
    std::int64_t work_ = 0;
    std::int64_t budget_;
};

} // namespace picture_detail
