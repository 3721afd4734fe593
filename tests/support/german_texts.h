// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Our texts and Qt's in German while one of these lives, as a user with a German locale has
// them. The suites run in the C locale: the translators go again with it, so the tests after it
// see the English.

#include "platform/locale/translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

// Removes every translation installTranslations installed (it makes them the application's
// children; a translator removes itself from the application when it goes): the English again.
inline void removeInstalledTranslations() {
    qDeleteAll(
        QCoreApplication::instance()->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly));
}

class GermanTexts {
public:
    GermanTexts() : GermanTexts(true) {}
    // German when `german`, else the C locale's English as it is: one case of a table in each.
    explicit GermanTexts(bool german)
        : wanted_(german),
          loaded_(german ? installTranslations(QLocale(QLocale::German, QLocale::Germany),
                                               ourTranslationsFolder())
                         : LoadedTranslations{}) {}
    ~GermanTexts() { removeInstalledTranslations(); }
    GermanTexts(const GermanTexts&) = delete;
    GermanTexts& operator=(const GermanTexts&) = delete;

    // Whether ours were found (the build puts them in the data folder).
    bool ours() const { return loaded_.ours; }
    // Whether the texts are in the language asked for.
    bool ready() const { return !wanted_ || loaded_.ours; }

private:
    bool wanted_;
    LoadedTranslations loaded_;
};
