#include "platform/ui/picture_box.h"

#include <QPainter>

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
