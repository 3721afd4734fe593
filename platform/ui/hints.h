// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Hints (tool tips) that can be turned off and on per control without losing their text.

#include <QString>

class QWidget;

namespace hints {
// Gives the control its hint text and shows it; the text is also its accessible description.
void set(QWidget* control, const QString& text);
// Turns the control's hint off (false) or back on (true); its description stays.
void show(QWidget* control, bool shown);
bool shown(const QWidget* control);
QString text(const QWidget* control);
} // namespace hints
