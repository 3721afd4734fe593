// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The position bar: a flat progress bar with a range of 0 to 100 that reports mouse presses.

#include <QWidget>

#include <functional>

class PositionBar : public QWidget {
    Q_OBJECT
public:
    explicit PositionBar(QWidget* parent = nullptr);
    // Values outside 0..100 show as the nearest end.
    void setPosition(int value);
    int position() const { return position_; }
    // Run when any mouse button is pressed, with the horizontal position in the bar.
    std::function<void(int x)> OnMouseDown;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int position_ = 0;
};
