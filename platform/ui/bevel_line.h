// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sunken line along the left edge of its rectangle, dividing two groups of controls.

#include <QWidget>

class BevelLine : public QWidget {
    Q_OBJECT
public:
    explicit BevelLine(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
