// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/caption_bar.h"

#include "platform/ui/accessible_controls.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

CaptionBar::CaptionBar(const QString& caption, QWidget* parent)
    : QWidget(parent), caption_(caption) {
    accessible_controls::install();
    setFixedHeight(kHeight);
    QFont small(QStringLiteral("MS Sans Serif"));
    small.setPixelSize(10);
    small.setBold(true);
    setFont(small);
}

QRect CaptionBar::closeBox() const {
    return {width() - kHeight + 1, 2, kHeight - 4, kHeight - 4};
}

void CaptionBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QLinearGradient fill(0, 0, width(), 0);
    fill.setColorAt(0, QColor(0x00, 0x00, 0x80));
    fill.setColorAt(1, QColor(0x10, 0x84, 0xD0));
    painter.fillRect(rect(), fill);
    painter.setPen(Qt::white);
    painter.drawText(rect().adjusted(3, 0, -kHeight, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     caption_);
    const QRect box = closeBox();
    painter.fillRect(box, palette().color(QPalette::Button));
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF cross = QRectF(box).adjusted(3, 3, -3, -3);
    painter.drawLine(cross.topLeft(), cross.bottomRight());
    painter.drawLine(cross.topRight(), cross.bottomLeft());
}

void CaptionBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    if (closeBox().contains(event->position().toPoint())) {
        closePressed_ = true;
        return;
    }
    // Let the window manager move the window where it can; otherwise move it ourselves.
    if (window()->windowHandle() && window()->windowHandle()->startSystemMove()) {
        return;
    }
    dragging_ = true;
    dragOffset_ = event->globalPosition().toPoint() - window()->frameGeometry().topLeft();
}

void CaptionBar::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_) {
        window()->move(event->globalPosition().toPoint() - dragOffset_);
    }
}

void CaptionBar::mouseReleaseEvent(QMouseEvent* event) {
    if (closePressed_ && closeBox().contains(event->position().toPoint())) {
        window()->close();
    }
    closePressed_ = false;
    dragging_ = false;
}
