// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/picture_box.h"

#include "platform/ui/accessible_controls.h"

#include <QPainter>

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    accessible_controls::install();
}

void PictureBox::setPicture(const QImage& picture) {
    picture_ = picture;
    if (picture.width() > 0 && picture.height() > 0) {
        resize(picture.size());
    }
    update();
}

void PictureBox::clearPicture() {
    picture_ = QImage();
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), picture_);
}
