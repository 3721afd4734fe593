// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/position_bar.h"

#include "platform/ui/accessible_controls.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

PositionBar::PositionBar(QWidget* parent) : QWidget(parent) {
    accessible_controls::install();
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::UpArrowCursor);
}

void PositionBar::setPosition(int value) {
    const int clamped = std::clamp(value, 0, 100);
    if (clamped != position_) {
        position_ = clamped;
        update();
        QAccessibleValueChangeEvent event(this, position_);
        QAccessible::updateAccessibility(&event);
    }
}

void PositionBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The window's colour shows through: the bar has no colour of its own.
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const int filled = (width() - 2) * position_ / 100;
    if (filled > 0) {
        painter.fillRect(QRect(1, 1, filled, height() - 2), palette().color(QPalette::Highlight));
    }
}

void PositionBar::mousePressEvent(QMouseEvent* event) {
    Q_EMIT pressed(static_cast<int>(event->position().x()));
    // A right click goes on to open the context menu.
    event->ignore();
}
