#pragma once
// The round status lamp: a filled circle whose brush colour tells the play state.

#include <QColor>
#include <QWidget>

#include <functional>

class Lamp : public QWidget {
    Q_OBJECT
public:
    explicit Lamp(QWidget* parent = nullptr);
    void setBrushColor(const QColor& color);
    QColor brushColor() const { return brush_; }
    // Run when any mouse button is pressed on the lamp.
    std::function<void()> OnMouseDown;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QColor brush_;
};
