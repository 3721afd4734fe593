// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An up-down arrow pair bound to an edit box: the arrows (mouse, or the Up and Down keys while
// the edit or the pair has the focus) step a signed 16-bit position within its range, without
// wrapping around, and each change writes the number into the edit.

#include <QTimer>
#include <QWidget>

#include <cstdint>

class QLineEdit;

class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr);

    void setRange(std::int16_t minimum, std::int16_t maximum);
    std::int16_t minimum() const { return min_; }
    std::int16_t maximum() const { return max_; }
    // A position outside the range is taken to the nearest end; the edit shows the result.
    void setPosition(int position);
    std::int16_t position() const { return position_; }
    // The edit that shows the position (and whose Up and Down keys step it).
    void associate(QLineEdit* edit);
    QLineEdit* associate() const { return edit_; }
    // One step up (+1) or down (-1); nothing at the end of the range.
    void step(int direction);
    // As if the arrows had been pressed until the position was reached (a screen reader's
    // value); taken into the range.
    void stepTo(int position);

Q_SIGNALS:
    // A step changed the position (not when code sets it).
    void stepped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showPosition();
    bool stepForKey(int key);

    std::int16_t min_ = 0;
    std::int16_t max_ = 100;
    std::int16_t position_ = 0;
    QLineEdit* edit_ = nullptr; // forgotten when the edit goes
    int pressed_ = 0;           // +1 the upper arrow is held, -1 the lower one, 0 none
    QTimer repeat_;
};
