// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_dialogs.h"

#include "platform/ui/error_box.h"
#include "ui/colour_value.h"

WindowDialogs::WindowDialogs(std::shared_ptr<Dialogs> dialogs, QWidget* parent)
    : dialogs_(std::move(dialogs)), parent_(parent) {}

std::optional<QString> WindowDialogs::pickFile(const FileRequest& request) {
    if (!dialogs_) {
        return std::nullopt;
    }
    return dialogs_->openFile(parent_, OpenDialogOptions{request.title, request.filter,
                                                         request.initialDir, request.previous});
}

std::optional<std::uint32_t> WindowDialogs::pickColour(std::uint32_t initial) {
    if (!dialogs_) {
        return std::nullopt;
    }
    const std::optional<QColor> chosen = dialogs_->chooseColor(parent_, colorFromValue(initial));
    if (!chosen) {
        return std::nullopt;
    }
    return valueFromColor(*chosen);
}

void WindowDialogs::showError(const QString& text) {
    error_box::show(text);
}

void WindowDialogs::showDesktopError(const QString& text) {
    error_box::showInOne(text);
}
