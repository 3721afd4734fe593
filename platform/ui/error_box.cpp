// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/error_box.h"

#include "platform/ui/app_title.h"

#include <QMessageBox>
#include <QPointer>

namespace error_box {
namespace {
Sink& sink() {
    static Sink current;
    return current;
}

// A box never keeps the program running: closing the main window ends it, boxes and all. So a
// box blocks no window: a window under a modal box ignores the window manager's close request.
QMessageBox* newBox(const QString& caption, const QString& text) {
    auto* box = new QMessageBox(QMessageBox::Critical, caption, text, QMessageBox::Ok);
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setAttribute(Qt::WA_QuitOnClose, false);
    box->show();
    return box;
}
} // namespace

QString messageText(const QString& raw) {
    if (!raw.isEmpty() && raw.back() > QLatin1Char('.')) {
        return raw + QLatin1Char('.');
    }
    return raw;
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
