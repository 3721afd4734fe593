// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture control: draws its picture unscaled at its top-left corner and takes the picture's
// size when one with a width and height above 0 is set. Clearing it keeps its last size.

#include <QImage>
#include <QWidget>

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);
    void setPicture(const QImage& picture);
    void clearPicture();
    const QImage& picture() const { return picture_; }
    bool isEmpty() const { return picture_.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};
