// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program in the user's language: Qt's own texts (qtbase, for its dialogs) from Qt's
// translations folder and ours (tonalia_<lang>.qm) from the data folder's translations/. In the
// C and POSIX locales and in English nothing is loaded, so every text stays as written.

#include <QLocale>
#include <QString>

#include <filesystem>

// The locale the user's messages are in: Qt's system locale (LANGUAGE, then LC_ALL, LC_MESSAGES,
// LANG), except that a messages locale of C, POSIX or C.<codeset> (or none) is C whatever
// LANGUAGE says, as for every program that speaks the user's language.
QLocale userLocale();

// Whether texts shown in locale need ours: not in C, POSIX or English, in which they are written.
bool needsTranslation(const QLocale& locale);

struct LoadedTranslations {
    bool qt = false;   // Qt's own qtbase translation
    bool ours = false; // the program's
};

// Installs into the running application the translations for locale, ours looked for in
// ourFolder. The translators live until the application ends. User-interface thread.
LoadedTranslations installTranslations(const QLocale& locale, const QString& ourFolder);

// The same for userLocale() and the data folder.
LoadedTranslations installTranslations();

// The data folder's translations/, where the build and the install put our .qm files.
QString ourTranslationsFolder();
