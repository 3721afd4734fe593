// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

QString toNameFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& pattern : patterns) {
            pattern = pattern.trimmed();
            if (pattern == QLatin1String("*.*")) {
                pattern = QStringLiteral("*");
            }
        }
        filters << QStringLiteral("%1 (%2)").arg(parts[i], patterns.join(QLatin1Char(' ')));
    }
    return filters.join(QStringLiteral(";;"));
}

void configureOpenDialog(QFileDialog& dialog, const OpenDialogOptions& options) {
    dialog.setWindowTitle(options.title);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Qt's own dialog, with the patterns kept out of sight: the descriptions already say which
    // files they cover, and a desktop's native dialog would cut them at their first bracket.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilter(toNameFilters(options.filter));
    if (!options.previous.isEmpty()) {
        dialog.setDirectory(QFileInfo(options.previous).absolutePath());
        dialog.selectFile(options.previous);
    } else if (!options.initialDir.isEmpty()) {
        dialog.setDirectory(options.initialDir);
    }
}

namespace {

class SystemDialogs : public Dialogs {
public:
    std::optional<QString> openFile(QWidget* parent, const OpenDialogOptions& options) override {
        QFileDialog dialog(parent);
        configureOpenDialog(dialog, options);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return std::nullopt;
        }
        return dialog.selectedFiles().constFirst();
    }

    std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial) override {
        const QColor chosen = QColorDialog::getColor(initial, parent);
        if (!chosen.isValid()) {
            return std::nullopt;
        }
        return chosen;
    }
};

} // namespace

std::shared_ptr<Dialogs> makeSystemDialogs() {
    return std::make_shared<SystemDialogs>();
}
