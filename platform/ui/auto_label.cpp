// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/auto_label.h"

#include "platform/ui/accessible_controls.h"

#include <QAccessible>
#include <QEvent>
#include <QFontMetrics>
#include <QMetaMethod>
#include <QMouseEvent>

AutoLabel::AutoLabel(QWidget* parent) : QLabel(parent) {
    accessible_controls::install();
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setMargin(0);
    // What a label shows may come from outside (a file's name, a disc's titles): it is shown as
    // written, never read as markup.
    setTextFormat(Qt::PlainText);
    fitToText();
}

void AutoLabel::setText(const QString& text) {
    const QString old = this->text();
    QLabel::setText(text);
    fitToText();
    // A label with a name of its own is not renamed by its text, so a screen reader hears of the
    // new text as a change of text.
    if (!accessibleName().isEmpty() && text != old) {
        QAccessibleTextUpdateEvent event(this, 0, old, text);
        QAccessible::updateAccessibility(&event);
    }
}

bool AutoLabel::isClickable() const {
    return isSignalConnected(QMetaMethod::fromSignal(&AutoLabel::clicked));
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
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        click();
    }
    QLabel::mouseReleaseEvent(event);
}
