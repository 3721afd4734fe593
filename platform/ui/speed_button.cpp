// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/speed_button.h"

#include <QPainter>

SpeedButton::SpeedButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
}

void SpeedButton::setGlyph(const QImage& strip) {
    if (strip.isNull()) {
        images_ = {};
        update();
        return;
    }
    QImage image = strip.convertToFormat(QImage::Format_ARGB32);
    const QRgb transparent = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == transparent) {
                line[x] = qRgba(0, 0, 0, 0);
            }
        }
    }
    const int width = image.width() / 4;
    for (int i = 0; i < 4; ++i) {
        images_[static_cast<std::size_t>(i)] =
            QPixmap::fromImage(image.copy(i * width, 0, width, image.height()));
    }
    update();
}

void SpeedButton::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void SpeedButton::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void SpeedButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool down = isDown();
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    if (isEnabled() && (hovered_ || down)) {
        // Flat: the raised or sunken edge shows only under the mouse.
        painter.setPen(down ? palette().color(QPalette::Dark) : palette().color(QPalette::Light));
        painter.drawLine(frame.topLeft(), frame.topRight());
        painter.drawLine(frame.topLeft(), frame.bottomLeft());
        painter.setPen(down ? palette().color(QPalette::Light) : palette().color(QPalette::Dark));
        painter.drawLine(frame.bottomLeft(), frame.bottomRight());
        painter.drawLine(frame.topRight(), frame.bottomRight());
    }
    const int shift = down ? 1 : 0;
    if (hasGlyph()) {
        const QPixmap& image = !isEnabled() ? images_[1] : down ? images_[2] : images_[0];
        const QPoint at((width() - image.width()) / 2 + shift,
                        (height() - image.height()) / 2 + shift);
        painter.drawPixmap(at, image);
    } else if (!text().isEmpty()) {
        painter.setPen(isEnabled() ? palette().color(QPalette::ButtonText)
                                   : palette().color(QPalette::Disabled, QPalette::ButtonText));
        painter.setFont(font());
        painter.drawText(rect().translated(shift, shift), Qt::AlignCenter, text());
    }
}
