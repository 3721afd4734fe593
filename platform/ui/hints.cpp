// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/hints.h"

#include <QTextDocument>
#include <QVariant>
#include <QWidget>

namespace {
const char* const kText = "tonaliaHint";
const char* const kOff = "tonaliaHintOff";

// A tip that looks like markup is shown as rich text, and a hint may carry a disc's looked-up
// titles: such a hint becomes the rich text that shows it as written, on the lines it has.
QString tipShowing(const QString& text) {
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNoWrap) : text;
}
} // namespace

namespace hints {

void set(QWidget* control, const QString& text) {
    control->setProperty(kText, text);
    control->setToolTip(shown(control) ? tipShowing(text) : QString());
    // A screen reader reads the hint as the control's description, whether tips are shown or not.
    control->setAccessibleDescription(text);
}

void show(QWidget* control, bool on) {
    control->setProperty(kOff, !on);
    control->setToolTip(on ? tipShowing(text(control)) : QString());
}

bool shown(const QWidget* control) {
    return !control->property(kOff).toBool();
}

QString text(const QWidget* control) {
    return control->property(kText).toString();
}

} // namespace hints
