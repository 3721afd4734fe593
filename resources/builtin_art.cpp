// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/builtin_art.h"

#include <QPainter>
#include <QPolygon>

#include <cstdint>
#include <utility>

namespace {

// A small deterministic generator, so the texture is the same on every run.
std::uint32_t nextNoise(std::uint32_t& seed) {
    seed = seed * 1664525u + 1013904223u;
    return seed >> 16;
}

int glyphWidth(Glyph glyph) {
    switch (glyph) {
    case Glyph::Play:
        return 14;
    case Glyph::Pause:
    case Glyph::Stop:
        return 9;
    default:
        return 12;
    }
}

void drawGlyph(QPainter& p, Glyph glyph, int w, const QColor& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    auto triangleRight = [&](int x, int width) {
        p.drawPolygon(QPolygon({QPoint(x, 0), QPoint(x + width, 5), QPoint(x, 10)}));
    };
    auto triangleLeft = [&](int x, int width) {
        p.drawPolygon(QPolygon({QPoint(x + width, 0), QPoint(x, 5), QPoint(x + width, 10)}));
    };
    switch (glyph) {
    case Glyph::Play:
        triangleRight(3, 9);
        break;
    case Glyph::Pause:
        p.drawRect(1, 1, 2, 9);
        p.drawRect(5, 1, 2, 9);
        break;
    case Glyph::Stop:
        p.drawRect(1, 1, 7, 8);
        break;
    case Glyph::Eject:
        p.drawPolygon(QPolygon({QPoint(1, 6), QPoint(w / 2, 0), QPoint(w - 2, 6)}));
        p.drawRect(1, 8, w - 3, 1);
        break;
    case Glyph::Rewind:
        triangleLeft(0, 5);
        triangleLeft(6, 5);
        break;
    case Glyph::FastForward:
        triangleRight(0, 5);
        triangleRight(6, 5);
        break;
    case Glyph::PreviousTrack:
        p.drawRect(0, 0, 1, 10);
        triangleLeft(2, 4);
        triangleLeft(7, 4);
        break;
    case Glyph::NextTrack:
        triangleRight(0, 4);
        triangleRight(5, 4);
        p.drawRect(10, 0, 1, 10);
        break;
    }
}

} // namespace

QImage builtinSkin() {
    QImage image(233, 73, QImage::Format_RGB888);
    std::uint32_t seed = 0x5707E;
    // Written byte by byte (red, green, blue): the picture is made before the first frame, and
    // setPixel's conversions for each pixel cost more than the noise itself.
    for (int y = 0; y < image.height(); ++y) {
        uchar* pixel = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            // Fine grain plus a few larger flecks over a mid grey.
            const int grain = static_cast<int>(nextNoise(seed) % 23) - 11;
            const int fleck = nextNoise(seed) % 41 == 0 ? -28 : 0;
            const int v = 0x98 + grain + fleck;
            *pixel++ = static_cast<uchar>(v);
            *pixel++ = static_cast<uchar>(v);
            *pixel++ = static_cast<uchar>(v + 2 > 255 ? 255 : v + 2);
        }
    }
    return image;
}

QImage glyphStrip(Glyph glyph) {
    const int w = glyphWidth(glyph);
    QImage strip(w * 4, 11, QImage::Format_RGB888);
    strip.fill(Qt::white);
    QPainter p(&strip);
    const QColor colours[4] = {Qt::black, QColor(0x80, 0x80, 0x80), QColor(0x00, 0xFF, 0x00),
                               Qt::black};
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(i * w, 0);
        drawGlyph(p, glyph, w, colours[i]);
        p.restore();
    }
    return strip;
}

namespace {

std::vector<QImage> drawProgramIconImages() {
    std::vector<QImage> images;
    for (const int size : {32, 16, 24, 48, 64, 128, 256}) {
        images.push_back(programIconImage(size));
    }
    return images;
}

} // namespace

std::future<std::vector<QImage>> drawProgramIconAside() {
    return std::async(std::launch::async, drawProgramIconImages);
}

QIcon programIconFrom(std::vector<QImage> images) {
    QIcon icon;
    for (QImage& image : images) {
        icon.addPixmap(QPixmap::fromImage(std::move(image)));
    }
    return icon;
}

QImage programIconImage(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    // A disc with a play mark.
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), s / 16));
    p.setBrush(QColor(0xC0, 0xC0, 0xC0));
    p.drawEllipse(QRectF(s * 0.05, s * 0.05, s * 0.9, s * 0.9));
    p.setBrush(QColor(0x00, 0x80, 0x80));
    p.drawEllipse(QRectF(s * 0.38, s * 0.38, s * 0.24, s * 0.24));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x00, 0xC0, 0x00));
    p.drawPolygon(QPolygonF(
        {QPointF(s * 0.62, s * 0.55), QPointF(s * 0.98, s * 0.77), QPointF(s * 0.62, s * 0.99)}));
    p.end();
    return image;
}
