#include "platform/ui/dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

QString toNameFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << QStringLiteral("%1 (%2)").arg(parts[i].trimmed(), patterns);
    }
    return filters.join(QStringLiteral(";;"));
}

namespace {

class SystemDialogs : public Dialogs {
public:
    std::optional<QString> openFile(QWidget* parent, const OpenDialogOptions& options) override {
        QFileDialog dialog(parent, options.title);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setNameFilter(toNameFilters(options.filter));
        if (!options.previous.isEmpty()) {
            dialog.setDirectory(QFileInfo(options.previous).absolutePath());
            dialog.selectFile(options.previous);
        } else if (!options.initialDir.isEmpty()) {
            dialog.setDirectory(options.initialDir);
        }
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
