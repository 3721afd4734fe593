// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/lamp.h"

#include "platform/ui/accessible_controls.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

Lamp::Lamp(QWidget* parent) : QWidget(parent) {
    accessible_controls::install();
    setAttribute(Qt::WA_TranslucentBackground);
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void Lamp::setBrushColor(const QColor& color) {
    brush_ = color;
    update();
}

void Lamp::setStateText(const QString& text) {
    if (text == state_) {
        return;
    }
    const QString old = state_;
    state_ = text;
    QAccessibleTextUpdateEvent event(this, 0, old, text);
    QAccessible::updateAccessibility(&event);
}

void Lamp::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(palette().color(QPalette::Button));
    painter.setBrush(brush_);
    painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

void Lamp::mousePressEvent(QMouseEvent* event) {
    event->accept();
    Q_EMIT pressed();
}
