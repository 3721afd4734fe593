// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application title: the text of the program's taskbar button. On this desktop the taskbar
// shows the main window's title, so the title lives there once a main window is registered.

#include <QString>

class QWidget;

namespace app_title {
QString get();
void set(const QString& title);
// The window whose title the taskbar shows (nullptr to forget it).
void attachWindow(QWidget* window);
} // namespace app_title
