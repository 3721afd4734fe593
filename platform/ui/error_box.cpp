// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/error_box.h"

#include "platform/locale/our_text.h"
#include "platform/ui/app_title.h"

#include <QMessageBox>
#include <QPointer>

namespace error_box {
namespace {
// What a box shows of a text at most, so that however long a text comes (a name from outside),
// the box lays out a few lines at once.
constexpr qsizetype kShownChars = 1000;

Sink& sink() {
    static Sink current;
    return current;
}

// A box never keeps the program running: closing the main window ends it, boxes and all. So a
// box blocks no window: a window under a modal box ignores the window manager's close request.
// Texts name files, skins and titles from outside, which are never markup: a box shows them as
// they are.
QMessageBox* newBox(const QString& caption, const QString& text) {
    auto* box = new QMessageBox(QMessageBox::Critical, caption, {}, QMessageBox::Ok);
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setAttribute(Qt::WA_QuitOnClose, false);
    box->show();
    return box;
}
} // namespace

QString messageText(const QString& raw) {
    QString text = raw;
    if (text.size() > kShownChars) {
        // Both ends: what failed is said first, the name's end (the file) last.
        qsizetype head = kShownChars / 2;
        qsizetype tail = text.size() - kShownChars / 2;
        if (text[head - 1].isHighSurrogate()) {
            --head;
        }
        if (text[tail].isLowSurrogate()) {
            ++tail;
        }
        text = text.left(head) + QStringLiteral(" \u2026 ") + text.mid(tail);
    }
    // The full stop of the user's language (Japanese ends a sentence with "。"), never a second.
    //: The full stop appended to an error's text that does not end in one
    const QString stop = ourText("ErrorBox", QT_TRANSLATE_NOOP("ErrorBox", "."));
    if (!text.isEmpty() && text.back() > QLatin1Char('.') && !text.endsWith(stop)) {
        return text + stop;
    }
    return text;
}

void show(const QString& raw) {
    const QString caption = app_title::get();
    const QString text = messageText(raw);
    if (sink()) {
        sink()(caption, text);
        return;
    }
    newBox(caption, text);
}

void showInOne(const QString& raw) {
    const QString caption = app_title::get();
    const QString text = messageText(raw);
    if (sink()) {
        sink()(caption, text);
        return;
    }
    static QPointer<QMessageBox> open;
    if (open) {
        open->setText(text);
        return;
    }
    open = newBox(caption, text);
}

void setSink(Sink replacement) {
    sink() = std::move(replacement);
}

} // namespace error_box
