// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A flat speed button: no border until the mouse is over it, a picture from a strip of four
// equal images (normal, disabled, pressed, unused) whose bottom-left colour is transparent, or a
// caption. A click emits QAbstractButton::clicked.

#include <QAbstractButton>
#include <QImage>
#include <QPixmap>

#include <array>

class SpeedButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit SpeedButton(QWidget* parent = nullptr);

    void setGlyph(const QImage& strip);
    bool hasGlyph() const { return !images_[0].isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    std::array<QPixmap, 4> images_;
    bool hovered_ = false;
};
