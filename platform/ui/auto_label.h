// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A transparent label that sizes itself to its text, growing to the right from its left edge.
// An empty one keeps the width of one blank, so that a click on its place still reaches it.

#include <QLabel>

class AutoLabel : public QLabel {
    Q_OBJECT
public:
    explicit AutoLabel(QWidget* parent = nullptr);
    void setText(const QString& text);
    // Whether anything listens to clicks (a screen reader then offers to press the label).
    bool isClickable() const;
    // Clicks the label, as the left mouse button does.
    void click() { Q_EMIT clicked(); }

Q_SIGNALS:
    // A click with the left button.
    void clicked();

protected:
    void changeEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void fitToText();
};
