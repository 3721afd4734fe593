// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/bevel_line.h"

#include "platform/ui/accessible_controls.h"

#include <QPainter>

BevelLine::BevelLine(QWidget* parent) : QWidget(parent) {
    accessible_controls::install();
}

void BevelLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(0, 0, 0, height() - 1);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(1, 0, 1, height() - 1);
}
