#pragma once
// A sunken line along the left edge of its rectangle, dividing two groups of controls.

#include <QWidget>

class BevelLine : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};
