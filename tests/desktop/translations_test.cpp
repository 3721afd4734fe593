// SPDX-License-Identifier: GPL-3.0-or-later
// The program in the user's language: Qt's own translation and ours, as the build made them,
// loaded for each language the program has; nothing at all for C, POSIX and English.
#include "frontends/sleep_inhibitor.h"
#include "frontends/track_notifier.h"
#include "platform/locale/translations.h"

#include <QCoreApplication>

#include "support/german_texts.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace {

// Installs the translations for a locale and checks two texts: a button label that belongs to Qt
// and the track summary that belongs to the program. LoadedTranslations tells which of the two
// translations were found. Installed translations act on the whole application, so they are
// removed after each test, and between languages within one.
class TranslationsTest : public testing::Test {
protected:
    void TearDown() override { removeInstalledTranslations(); }
    static QString qtsCancel() { return QCoreApplication::translate("QPlatformTheme", "Cancel"); }
    // Without a title the summary falls back to the numbered track, which is the text to
    // translate.
    static QString trackThree() {
        NowPlaying now;
        now.track = 3;
        return TrackNotifier::summaryOf(now);
    }
};

TEST_F(TranslationsTest, EnglishAndTheCLocaleKeepEveryText) {
    for (const char* name : {"C", "POSIX", "en_US", "en_GB", "en_AU"}) {
        // No removal between these rounds, as none of the locales may install anything.
        SCOPED_TRACE(name);
        const LoadedTranslations loaded =
            installTranslations(QLocale(QString::fromLatin1(name)), ourTranslationsFolder());
        EXPECT_FALSE(loaded.qt);
        EXPECT_FALSE(loaded.ours);
        EXPECT_EQ(trackThree(), QStringLiteral("Track 3"));
        EXPECT_EQ(qtsCancel(), QStringLiteral("Cancel"));
    }
}

TEST_F(TranslationsTest, EachLanguageLoadsQtsAndOurs) {
    struct Case {
        const char* locale;
        QString track;
        QString cancel; // Qt's own button
    };
    // Spanish and Brazilian Portuguese share Qt's "Cancelar"; only the track's name tells them
    // apart. de_AT shows that a regional locale gets the German texts.
    const Case cases[] = {
        {"de_DE", QStringLiteral("Titel 3"), QStringLiteral("Abbrechen")},
        {"de_AT", QStringLiteral("Titel 3"), QStringLiteral("Abbrechen")},
        {"fr_FR", QStringLiteral("Piste 3"), QStringLiteral("Annuler")},
        {"es_ES", QStringLiteral("Pista 3"), QStringLiteral("Cancelar")},
        {"it_IT", QStringLiteral("Traccia 3"), QStringLiteral("Annulla")},
        {"pt_BR", QStringLiteral("Faixa 3"), QStringLiteral("Cancelar")},
        {"pl_PL", QStringLiteral("Utwór 3"), QStringLiteral("Anuluj")},
        {"ru_RU", QStringLiteral("Дорожка 3"), QStringLiteral("Отмена")},
        {"ja_JP", QStringLiteral("トラック 3"), QStringLiteral("キャンセル")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        const LoadedTranslations loaded =
            installTranslations(QLocale(QString::fromLatin1(c.locale)), ourTranslationsFolder());
        EXPECT_TRUE(loaded.qt);
        EXPECT_TRUE(loaded.ours);
        EXPECT_EQ(trackThree(), c.track);
        EXPECT_EQ(qtsCancel(), c.cancel);
        // Called by hand so that a language that fails to load cannot pass on the texts of the one
        // before. The framework calls it once more after the last round.
        TearDown();
    }
}

TEST_F(TranslationsTest, ALanguageWithoutOurTranslationStillGetsQts) {
    const LoadedTranslations loaded =
        installTranslations(QLocale(QStringLiteral("cs_CZ")), ourTranslationsFolder());
    EXPECT_FALSE(loaded.ours);
    // Without a translation of ours, the summary keeps its English source text.
    EXPECT_EQ(trackThree(), QStringLiteral("Track 3"));
}

} // namespace
