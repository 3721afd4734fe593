#include "platform/ui/auto_label.h"

#include <QMouseEvent>

AutoLabel::AutoLabel(QWidget* parent) : QLabel(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setMargin(0);
    resize(0, fontMetrics().height());
}

void AutoLabel::setText(const QString& text) {
    QLabel::setText(text);
    resize(text.isEmpty() ? 0 : sizeHint().width(), sizeHint().height());
}

void AutoLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        OnClick) {
        OnClick();
    }
    QLabel::mouseReleaseEvent(event);
}
