// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A transparent label that sizes itself to its text, growing to the right from its left edge.
// An empty one keeps the width of one blank, so that a click on its place still reaches it.

#include <QLabel>

#include <functional>

class AutoLabel : public QLabel {
    Q_OBJECT
public:
    explicit AutoLabel(QWidget* parent = nullptr);
    // Run on a click with the left button.
    std::function<void()> OnClick;
    void setText(const QString& text);

protected:
    void changeEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void fitToText();
};
