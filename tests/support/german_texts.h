// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's texts in German while it lives, loaded as the program loads a user's language
// (Qt's translation and ours, from the build's data folder); the translators go again when it
// ends, so the next test reads the English of the C locale the suites run in.

#include "platform/locale/translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

class GermanTexts {
public:
    GermanTexts()
        : loaded_(installTranslations(QLocale(QLocale::German, QLocale::Germany),
                                      ourTranslationsFolder())
                      .ours) {}
    ~GermanTexts() {
        // A translator removes itself from the application when it goes.
        qDeleteAll(
            QCoreApplication::instance()->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly));
    }
    GermanTexts(const GermanTexts&) = delete;
    GermanTexts& operator=(const GermanTexts&) = delete;

    // Whether ours was found (the build's translations target makes it).
    bool loaded() const { return loaded_; }

private:
    bool loaded_;
};
