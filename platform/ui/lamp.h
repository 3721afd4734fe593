// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The round status lamp: a filled circle whose brush colour tells the play state. For those who
// cannot see the colour it also carries that state in words, which a screen reader reads.

#include <QColor>
#include <QWidget>

class Lamp : public QWidget {
    Q_OBJECT
public:
    explicit Lamp(QWidget* parent = nullptr);
    void setBrushColor(const QColor& color);
    QColor brushColor() const { return brush_; }
    // The state in words ("playing"), as the player names it.
    void setStateText(const QString& text);
    QString stateText() const { return state_; }

Q_SIGNALS:
    // Any mouse button was pressed on the lamp.
    void pressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QColor brush_;
    QString state_;
};
