// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The open-file and colour dialogs, behind a seam so that tests can answer them.

#include <QColor>
#include <QString>

#include <memory>
#include <optional>

class QFileDialog;
class QWidget;

struct OpenDialogOptions {
    QString title;
    QString filter;     // "Description|*.a;*.b|Other|*.c", as the program writes filters
    QString initialDir; // used when there is no previous choice
    QString previous;   // the dialog opens on this file when not empty
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // The chosen file (it need not exist), or nothing when the user cancels. UI thread; modal.
    virtual std::optional<QString> openFile(QWidget* parent, const OpenDialogOptions& options) = 0;
    // The chosen colour, or nothing when the user cancels. UI thread; modal.
    virtual std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial) = 0;
};

// The desktop's own dialogs.
std::shared_ptr<Dialogs> makeSystemDialogs();

// "A|*.x;*.y|B|*.z" in the form Qt's file dialog takes: "A (*.x *.y);;B (*.z)". A description
// may carry its patterns already ("Wave Files (*.wav)"); the dialog is to show descriptions
// only (see configureOpenDialog), so they are never read twice. "*.*" becomes "*", since it
// means every file, also one without a dot in its name.
QString toNameFilters(const QString& filter);

// Sets up an open-file dialog as the program asks for it: title, filters shown by their
// descriptions alone, and the folder or file it opens on.
void configureOpenDialog(QFileDialog& dialog, const OpenDialogOptions& options);
