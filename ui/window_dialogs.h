// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's questions to the user, asked with the desktop's dialogs over a window, and its
// errors shown in the program's error box.

#include "core/player_dialogs.h"
#include "platform/ui/dialogs.h"

#include <memory>

class QWidget;

class WindowDialogs : public PlayerDialogs {
public:
    // dialogs may be null: every question is then cancelled. The dialogs open over parent, the
    // main window, which is made after the core that asks through this object.
    explicit WindowDialogs(std::shared_ptr<Dialogs> dialogs, QWidget* parent = nullptr);
    void setParentWindow(QWidget* parent) { parent_ = parent; }
    std::optional<QString> pickFile(const FileRequest& request) override;
    std::optional<std::uint32_t> pickColour(std::uint32_t initial) override;
    void showError(const QString& text) override;
    void showDesktopError(const QString& text) override;

private:
    std::shared_ptr<Dialogs> dialogs_;
    QWidget* parent_;
};
