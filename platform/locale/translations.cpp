// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/locale/translations.h"

#include "platform/paths/data_dir.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// A translator that stays installed until the application ends (it is the application's child).
bool install(const QLocale& locale, const QString& name, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(locale, name, QStringLiteral("_"), folder) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

} // namespace

QLocale userLocale() {
    QByteArray messages;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = qgetenv(name);
        if (!messages.isEmpty()) {
            break;
        }
    }
    if (messages.isEmpty() || messages == "C" || messages == "POSIX" || messages.startsWith("C.")) {
        return QLocale::c();
    }
    return QLocale::system();
}

bool needsTranslation(const QLocale& locale) {
    return locale.language() != QLocale::C && locale.language() != QLocale::English;
}

LoadedTranslations installTranslations(const QLocale& locale, const QString& ourFolder) {
    LoadedTranslations loaded;
    if (!needsTranslation(locale) || !QCoreApplication::instance()) {
        return loaded;
    }
    loaded.qt = install(locale, QStringLiteral("qtbase"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    loaded.ours = install(locale, QStringLiteral("tonalia"), ourFolder);
    return loaded;
}

LoadedTranslations installTranslations() {
    return installTranslations(userLocale(), ourTranslationsFolder());
}

QString ourTranslationsFolder() {
    return QString::fromStdString((dataDir() / "translations").string());
}
