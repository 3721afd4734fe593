// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/about_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

QImage aboutLogo() {
    QImage logo(88, 53, QImage::Format_RGB888);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);

    // A night-blue ground.
    QLinearGradient ground(0, 0, 0, 53);
    ground.setColorAt(0, QColor(10, 24, 64));
    ground.setColorAt(1, QColor(0, 0, 0));
    p.fillRect(logo.rect(), ground);

    // A disc: silver with a rainbow sheen, a clear ring and the hole.
    const QPointF centre(27, 26.5);
    QRadialGradient sheen(centre, 23);
    sheen.setColorAt(0.0, QColor(230, 230, 235));
    sheen.setColorAt(0.45, QColor(170, 200, 240));
    sheen.setColorAt(0.65, QColor(220, 170, 230));
    sheen.setColorAt(0.85, QColor(240, 230, 160));
    sheen.setColorAt(1.0, QColor(150, 150, 160));
    p.setPen(QPen(QColor(90, 90, 100), 1));
    p.setBrush(sheen);
    p.drawEllipse(centre, 23, 23);
    p.setBrush(QColor(200, 205, 215));
    p.drawEllipse(centre, 8, 8);
    p.setBrush(QColor(10, 24, 64));
    p.drawEllipse(centre, 3, 3);

    // A note beside it: head, stem and flag, in aqua.
    const QColor aqua(0, 255, 255);
    p.setPen(Qt::NoPen);
    p.setBrush(aqua);
    p.save();
    p.translate(62, 38);
    p.rotate(-20);
    p.drawEllipse(QPointF(0, 0), 6, 4.2);
    p.restore();
    p.setPen(QPen(aqua, 2.2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(67.2, 36.5), QPointF(67.2, 9));
    QPainterPath flag(QPointF(67.2, 9));
    flag.cubicTo(QPointF(72, 14), QPointF(80, 16), QPointF(76, 27));
    p.setBrush(Qt::NoBrush);
    p.drawPath(flag);

    // A baseline under both.
    p.setPen(QPen(QColor(0, 160, 200), 1));
    p.drawLine(QPointF(52, 48.5), QPointF(84, 48.5));
    p.end();
    return logo;
}

QImage aboutFigure() {
    QImage figure(54, 136, QImage::Format_RGB888);
    figure.fill(Qt::black);
    QPainter p(&figure);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);

    // Head, with hair, eyes, nose and a smile.
    p.drawEllipse(QPointF(27, 19), 13, 14);
    p.drawArc(QRectF(15, 4, 24, 14), 20 * 16, 140 * 16);
    p.drawLine(QPointF(20, 6), QPointF(17, 1.5));
    p.drawLine(QPointF(27, 5), QPointF(27, 1));
    p.drawLine(QPointF(34, 6), QPointF(37, 1.5));
    p.drawEllipse(QPointF(22, 17), 1.2, 1.6);
    p.drawEllipse(QPointF(32, 17), 1.2, 1.6);
    p.drawLine(QPointF(27, 19), QPointF(26, 23));
    p.drawArc(QRectF(20, 19, 14, 9), 200 * 16, 140 * 16);
    // Ears.
    p.drawArc(QRectF(11, 15, 5, 8), 90 * 16, 180 * 16);
    p.drawArc(QRectF(38, 15, 5, 8), 270 * 16, 180 * 16);

    // Neck, and a body in a T-shirt.
    p.drawLine(QPointF(24, 33), QPointF(24, 37));
    p.drawLine(QPointF(30, 33), QPointF(30, 37));
    QPainterPath shirt(QPointF(24, 37));
    shirt.lineTo(QPointF(14, 40));
    shirt.lineTo(QPointF(9, 54));
    shirt.lineTo(QPointF(14, 56));
    shirt.lineTo(QPointF(17, 48));
    shirt.lineTo(QPointF(17, 76));
    shirt.lineTo(QPointF(37, 76));
    shirt.lineTo(QPointF(37, 48));
    shirt.lineTo(QPointF(40, 56));
    shirt.lineTo(QPointF(45, 54));
    shirt.lineTo(QPointF(40, 40));
    shirt.lineTo(QPointF(30, 37));
    p.drawPath(shirt);
    p.drawArc(QRectF(23, 33, 8, 7), 180 * 16, 180 * 16); // collar

    // Arms hanging down, with hands.
    p.drawLine(QPointF(10, 55), QPointF(8, 80));
    p.drawLine(QPointF(14, 56), QPointF(13, 80));
    p.drawEllipse(QPointF(10.5, 83), 3, 3.5);
    p.drawLine(QPointF(44, 55), QPointF(46, 80));
    p.drawLine(QPointF(40, 56), QPointF(41, 80));
    p.drawEllipse(QPointF(43.5, 83), 3, 3.5);

    // Trousers: belt, two legs.
    p.drawLine(QPointF(17, 79), QPointF(37, 79));
    QPainterPath trousers(QPointF(17, 76));
    trousers.lineTo(QPointF(16, 120));
    trousers.lineTo(QPointF(25, 120));
    trousers.lineTo(QPointF(27, 88));
    trousers.lineTo(QPointF(29, 120));
    trousers.lineTo(QPointF(38, 120));
    trousers.lineTo(QPointF(37, 76));
    p.drawPath(trousers);

    // Shoes.
    QPainterPath left(QPointF(16, 121));
    left.lineTo(QPointF(25, 121));
    left.lineTo(QPointF(25, 127));
    left.cubicTo(QPointF(18, 128), QPointF(8, 129), QPointF(8, 126));
    left.cubicTo(QPointF(8, 123), QPointF(13, 122), QPointF(16, 121));
    p.drawPath(left);
    QPainterPath right(QPointF(38, 121));
    right.lineTo(QPointF(29, 121));
    right.lineTo(QPointF(29, 127));
    right.cubicTo(QPointF(36, 128), QPointF(46, 129), QPointF(46, 126));
    right.cubicTo(QPointF(46, 123), QPointF(41, 122), QPointF(38, 121));
    p.drawPath(right);
    p.end();
    return figure;
}
