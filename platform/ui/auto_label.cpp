#include "platform/ui/auto_label.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>

AutoLabel::AutoLabel(QWidget* parent) : QLabel(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setMargin(0);
    fitToText();
}

void AutoLabel::setText(const QString& text) {
    QLabel::setText(text);
    fitToText();
}

void AutoLabel::fitToText() {
    if (text().isEmpty()) {
        const QFontMetrics metrics = fontMetrics();
        resize(metrics.horizontalAdvance(QLatin1Char(' ')), metrics.height());
    } else {
        resize(sizeHint());
    }
}

void AutoLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        fitToText();
    }
}

void AutoLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        OnClick) {
        OnClick();
    }
    QLabel::mouseReleaseEvent(event);
}
