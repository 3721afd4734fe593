// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/app_title.h"

#include <QPointer>
#include <QWidget>

namespace {
QString& title() {
    static QString text;
    return text;
}
QPointer<QWidget>& window() {
    static QPointer<QWidget> shown;
    return shown;
}
} // namespace

namespace app_title {

QString get() {
    return title();
}

void set(const QString& text) {
    title() = text;
    if (window()) {
        window()->setWindowTitle(text);
    }
}

void attachWindow(QWidget* target) {
    window() = target;
    if (target) {
        target->setWindowTitle(title());
    }
}

} // namespace app_title
