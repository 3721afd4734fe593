#pragma once
// A transparent label that sizes itself to its text, growing to the right from its left edge.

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
    void mouseReleaseEvent(QMouseEvent* event) override;
};
