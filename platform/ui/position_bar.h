// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The position bar: a flat progress bar with a range of 0 to 100 that reports mouse presses.

#include <QWidget>

class PositionBar : public QWidget {
    Q_OBJECT
public:
    explicit PositionBar(QWidget* parent = nullptr);
    // Values outside 0..100 show as the nearest end.
    void setPosition(int value);
    int position() const { return position_; }

Q_SIGNALS:
    // Any mouse button was pressed, at x pixels from the bar's left edge.
    void pressed(int x);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int position_ = 0;
};
