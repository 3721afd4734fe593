// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the player core asks the user: a file, a colour, and the error box. UI thread; the two
// choosers are modal.

#include <QString>

#include <cstdint>
#include <optional>

struct FileRequest {
    QString title;
    QString filter;     // "Description|*.a;*.b|Other|*.c"
    QString initialDir; // used when there is no previous choice
    QString previous;   // the dialog opens on this file when not empty
};

class PlayerDialogs {
public:
    virtual ~PlayerDialogs() = default;
    // The chosen file (it need not exist), or nothing when the user cancels.
    virtual std::optional<QString> pickFile(const FileRequest& request) = 0;
    // The chosen colour as 0x00BBGGRR, or nothing when the user cancels.
    virtual std::optional<std::uint32_t> pickColour(std::uint32_t initial) = 0;
    // The error box with this text (a full stop is added where the box's rule says so).
    virtual void showError(const QString& text) = 0;
    // An error of a command the desktop sent: one box at a time for all of them.
    virtual void showDesktopError(const QString& text) { showError(text); }
};
