// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's one way of reporting a failure: a message box with the error's text, captioned
// with the application title. Every handler runs inside guarded(), so no exception ever reaches
// the event loop and the program goes on after the box.

#include <QString>

#include <exception>
#include <functional>

namespace error_box {

// The text as shown: a full stop (the user's language's) is appended when the last character
// sorts after "." and is not that stop already; a text longer than a few lines' worth keeps its
// start and its end.
QString messageText(const QString& raw);
// Shows the box (modeless: timers keep ticking while it is open, and the main window can still
// be closed), its text as plain text: never markup.
void show(const QString& raw);
// For failures others ask for (the desktop's commands), which may come by the thousand: one box,
// whose text becomes the newest failure's while it is open.
void showInOne(const QString& raw);

// Where boxes go instead of the screen (tests collect them); an empty sink restores the screen.
using Sink = std::function<void(const QString& caption, const QString& text)>;
void setSink(Sink sink);

} // namespace error_box

// Runs one handler; an exception that escapes it becomes the error box.
template <typename F> void guarded(F&& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        error_box::show(QString::fromUtf8(error.what()));
    }
}
