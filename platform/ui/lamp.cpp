#include "platform/ui/lamp.h"

#include <QMouseEvent>
#include <QPainter>

Lamp::Lamp(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void Lamp::setBrushColor(const QColor& color) {
    brush_ = color;
    update();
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
    if (OnMouseDown) {
        OnMouseDown();
    }
}
