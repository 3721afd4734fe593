// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/error_box.h"

#include "platform/ui/app_title.h"

#include <QMessageBox>

namespace error_box {
namespace {
Sink& sink() {
    static Sink current;
    return current;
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
    auto* box = new QMessageBox(QMessageBox::Critical, caption, text, QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}

void setSink(Sink replacement) {
    sink() = std::move(replacement);
}

} // namespace error_box
