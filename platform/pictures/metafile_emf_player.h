// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The enhanced-metafile player's parts, shared by the files that hold them: the header and
// record walk (metafile_emf.cpp), the record switch (metafile_emf_records.cpp), and the readers
// of points, objects, texts and bitmaps (metafile_emf_parts.cpp).

#include "platform/pictures/metafile_canvas.h"
#include "platform/pictures/picture_internal.h"

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QTransform>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace picture_detail::emf {

inline constexpr std::uint32_t kSignature = 0x464D4520; // " EMF"
inline constexpr std::size_t kMinHeaderSize = 88;
inline constexpr std::uint32_t kStockBit = 0x80000000u;
inline constexpr std::size_t kMaxShapePoints = 1 << 20;

// Raises BadContent unless count elements of size bytes fit in the bytes after offset.
void needArray(Bytes rec, std::size_t offset, std::uint64_t count, std::size_t size);

// A source rectangle of a bitmap record: its 32-bit values are cut to a range where QRect's
// arithmetic (right = left + width - 1) cannot overflow; bitmaps are far smaller anyway.
QRect sourceRect(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h);

class EmfPlayer {
public:
    EmfPlayer(Bytes file, MetaCanvas& canvas, std::uint32_t handles)
        : file_(file), canvas_(canvas), handles_(handles) {}

    void play(std::size_t end);

private:
    void record(std::uint32_t type, Bytes rec);
    std::vector<QPointF> points32(Bytes rec, std::size_t countAt, std::size_t pointsAt);
    std::vector<QPointF> points16(Bytes rec, std::size_t countAt, std::size_t pointsAt);
    std::vector<std::vector<QPointF>> polyPoints(Bytes rec, bool small);
    static QRectF rectAt(Bytes rec, std::size_t at);
    static QPointF pointAt(Bytes rec, std::size_t at) {
        return QPointF(rec.i32(at), rec.i32(at + 4));
    }
    void store(Bytes rec, GdiObject object);
    void text(Bytes rec, bool wide);
    void bitmap(Bytes rec, std::uint32_t type);
    std::optional<QTransform> xform(Bytes rec, std::size_t at);

    Bytes file_;
    MetaCanvas& canvas_;
    std::uint32_t handles_;
    std::unordered_map<std::uint32_t, GdiObject> objects_;
};

} // namespace picture_detail::emf
