// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/hints.h"

#include <QVariant>
#include <QWidget>

namespace {
const char* const kText = "tonaliaHint";
const char* const kOff = "tonaliaHintOff";
} // namespace

namespace hints {

void set(QWidget* control, const QString& text) {
    control->setProperty(kText, text);
    control->setToolTip(shown(control) ? text : QString());
    // A screen reader reads the hint as the control's description, whether tips are shown or not.
    control->setAccessibleDescription(text);
}

void show(QWidget* control, bool on) {
    control->setProperty(kOff, !on);
    control->setToolTip(on ? text(control) : QString());
}

bool shown(const QWidget* control) {
    return !control->property(kOff).toBool();
}

QString text(const QWidget* control) {
    return control->property(kText).toString();
}

} // namespace hints
