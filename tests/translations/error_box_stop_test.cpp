// SPDX-License-Identifier: GPL-3.0-or-later
// The full stop the error box puts after a text is the user's language's: a Japanese sentence
// ends with "。", never with "." after it nor with a second one.
#include "platform/locale/translations.h"
#include "platform/ui/error_box.h"
#include "support/german_texts.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace {

class ErrorBoxStop : public testing::Test {
protected:
    void TearDown() override { removeInstalledTranslations(); }
};

TEST_F(ErrorBoxStop, IsTheStopOfTheUsersLanguage) {
    ASSERT_TRUE(
        installTranslations(QLocale(QLocale::Japanese, QLocale::Japan), ourTranslationsFolder())
            .ours);
    const struct {
        QString given;
        QString shown;
    } cases[] = {
        {QStringLiteral("ディスクを読めません"), QStringLiteral("ディスクを読めません。")},
        {QStringLiteral("ディスクを読めません。"), QStringLiteral("ディスクを読めません。")},
        {QStringLiteral("「a.bin」 (00:02:00)"), QStringLiteral("「a.bin」 (00:02:00)")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(error_box::messageText(c.given), c.shown);
    }
}

TEST_F(ErrorBoxStop, IsAPointInEnglishAndGerman) {
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)}) {
        installTranslations(locale, ourTranslationsFolder());
        EXPECT_EQ(error_box::messageText(QStringLiteral("Laufwerk belegt")),
                  QStringLiteral("Laufwerk belegt."));
        EXPECT_EQ(error_box::messageText(QStringLiteral("Fertig.")), QStringLiteral("Fertig."));
        TearDown();
    }
}

} // namespace
