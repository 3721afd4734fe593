// SPDX-License-Identifier: GPL-3.0-or-later
// The windows in every language the program ships: each translated label fits the place the
// fixed layout gives it, measured with the font the window uses; and the program's own start-up
// choice of language puts the user's language (or, in C, POSIX and English, the written English)
// on the window.
#include "core/display_texts.h"
#include "platform/locale/translations.h"
#include "platform/media/file/file_messages.h"
#include "support/form_fixture.h"
#include "support/german_texts.h"
#include "ui/about_box.h"
#include "ui/options_dialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

// Every language the build compiles (translations/tonalia_<lang>.ts), and the written English the
// places were made for, which must fit them as well.
const char* const kLanguages[] = {"en", "de", "fr", "es", "it", "pt_BR", "pl", "ru", "ja"};

// The widest time a label shows: minutes and seconds of a long disc.
const QString kWidestTime = QStringLiteral("88:88");

// A failure names the language, the control and the text.
std::string where(const QString& language, const char* control, const QString& text) {
    return (language + QStringLiteral(": ") + QString::fromUtf8(control) + QStringLiteral(" \"") +
            text + QStringLiteral("\""))
        .toStdString();
}

// A label that grows to the right from its left edge: its text, drawn in the label's own font,
// must end before limit (the next control's left edge, or the window's right one).
void expectFitsBefore(const QString& language, const char* control, const QLabel* label,
                      int limit) {
    const int textWidth = label->fontMetrics().horizontalAdvance(label->text());
    EXPECT_LE(label->x() + textWidth, limit) << where(language, control, label->text());
}

// A check box of fixed size: what it needs for its indicator and text. The English "Show track
// info on the taskbar" itself asks for one pixel more than its 200, which the style leaves blank.
void expectFitsItsPlace(const QString& language, const char* control, const QCheckBox* box) {
    EXPECT_LE(box->sizeHint().width(), box->width() + 1) << where(language, control, box->text());
}

// A push button of fixed size: its text as drawn (without the mnemonic's "&"), with the three
// pixels each side that the English "Default Skin & Color" leaves to its frame.
void expectFitsItsPlace(const QString& language, const char* control, const QPushButton* button) {
    QString shown = button->text();
    shown.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QStringLiteral("\x01"), QStringLiteral("&"));
    EXPECT_LE(button->fontMetrics().horizontalAdvance(shown) + 6, button->width())
        << where(language, control, button->text());
}

class TranslatedLayoutTest : public FormFixture, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        FormFixture::SetUp();
        language_ = QString::fromUtf8(GetParam());
        disc().tracks = FakeDisc::audioDisc({60000, 30000, 90000});
        if (english()) {
            return;
        }
        ASSERT_TRUE(
            translator_.load(QStringLiteral("tonalia_") + language_, ourTranslationsFolder()))
            << "no compiled translation for " << GetParam() << " in "
            << ourTranslationsFolder().toStdString();
        ASSERT_TRUE(QCoreApplication::installTranslator(&translator_));
    }
    void TearDown() override {
        FormFixture::TearDown();
        QCoreApplication::removeTranslator(&translator_);
    }
    bool english() const { return language_ == QStringLiteral("en"); }
    QString language_;

private:
    QTranslator translator_;
};

TEST_P(TranslatedLayoutTest, EveryLabelOfTheMainWindowFitsItsPlace) {
    MainWindow& f = makeForm();
    const MainWindowControls& c = f.controls();
    // The texts really are translated: the start-up's "Wait" is not the English one.
    ASSERT_EQ(display_texts::wait() == QStringLiteral("Wait"), english()) << GetParam();

    // Top right, beside the track selector.
    for (const QString& text : {display_texts::wait(), display_texts::trackPrefix(),
                                display_texts::noTrackLine(), QStringLiteral("100%")}) {
        c.trackLine->setText(text);
        expectFitsBefore(language_, "track line", c.trackLine, c.trackSelector->x());
    }
    // Below it, before the status lamp.
    for (const QString& text :
         {display_texts::loadingDrive(), display_texts::loadingDisc(), display_texts::driveInUse(),
          display_texts::noDisc(), display_texts::dataDisc(), kWidestTime}) {
        c.timeLabel->setText(text);
        expectFitsBefore(language_, "time", c.timeLabel, c.lamp->x());
    }
    // The bottom line: the count left of the volume slider, the play time to the window's edge.
    // Every plural form a language has is written: 1, 2, 5, 12, 22 and 99 pick each of them.
    for (const int tracks : {1, 2, 5, 12, 22, 99}) {
        const QString text = display_texts::trackCount(tracks);
        EXPECT_EQ(text == QString::number(tracks) + QStringLiteral(" Tracks"), english())
            << where(language_, "track count", text);
        c.trackCountLabel->setText(text);
        expectFitsBefore(language_, "track count", c.trackCountLabel, c.volumeSlider->x());
    }
    for (const QString& text : {display_texts::fileMode()}) {
        c.trackCountLabel->setText(text);
        expectFitsBefore(language_, "track count", c.trackCountLabel, c.volumeSlider->x());
    }
    // The English play time of a long disc already reaches a few pixels past the window's edge:
    // no language may reach further.
    const int englishEnd =
        c.totalTimeLabel->x() + c.totalTimeLabel->fontMetrics().horizontalAdvance(
                                    QStringLiteral("Total Play : ") + kWidestTime);
    c.totalTimeLabel->setText(display_texts::totalPlay(kWidestTime));
    expectFitsBefore(language_, "total play time", c.totalTimeLabel,
                     std::max(c.client->width(), englishEnd));
}

TEST_P(TranslatedLayoutTest, EveryTextOfTheOptionsDialogFitsItsPlace) {
    MainWindow& f = makeForm();
    f.createOptionsDialog();
    const OptionsControls& c = f.optionsDialog()->controls();
    ASSERT_EQ(c.stopOnExit->text() == QStringLiteral("Stop CD on exit"), english()) << GetParam();

    for (const QCheckBox* box : {c.stopOnExit, c.autoPlay, c.showInfo, c.stayOnTop, c.toolTips}) {
        expectFitsItsPlace(language_, "check box", box);
    }
    for (const QPushButton* button : {c.resetButton, c.okButton}) {
        expectFitsItsPlace(language_, "button", button);
    }
    const int frameRight = c.frame->geometry().right();
    expectFitsBefore(language_, "step label", c.stepLabel, frameRight);
    expectFitsBefore(language_, "restart note", c.restartNote, frameRight);
    // The sound source's note keeps to its two lines.
    EXPECT_LE(c.sourceLabel->heightForWidth(c.sourceLabel->width()), c.sourceLabel->height())
        << where(language_, "sound source note", c.sourceLabel->text());
}

TEST_P(TranslatedLayoutTest, EveryTextOfTheAboutBoxFitsItsPlace) {
    MainWindow& f = makeForm();
    f.runMenuCommand(MenuCommand::About);
    const AboutBox& box = *f.lastAboutBox();
    // The version stays left of the system's column, the memory's caption left of the figure.
    expectFitsBefore(language_, "version", box.version, box.osLabel->x());
    expectFitsBefore(language_, "memory caption", box.memoryCaption, box.figure->x());
    expectFitsItsPlace(language_, "button", box.okButton);
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TranslatedLayoutTest, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<const char*>& language) {
                             return std::string(language.param);
                         });

// The start-up's own choice, from the locale the test runs in: the suite runs in C.UTF-8 and
// again under German (LANG=de_DE.UTF-8, LANGUAGE=de).
class SystemLocaleTest : public FormFixture {
protected:
    void TearDown() override {
        FormFixture::TearDown();
        removeInstalledTranslations();
    }
};

struct WindowTexts {
    const char* wait;
    const char* fileMode;
    const char* stopOnExit;
    const char* memoryCaption;
};

TEST_F(SystemLocaleTest, TheWindowsSpeakTheLanguageOfTheLocale) {
    const bool german = QLocale::system().language() == QLocale::German;
    const QLocale::Language language = QLocale::system().language();
    ASSERT_TRUE(german || language == QLocale::C || language == QLocale::English)
        << "run in C, English or German, not " << QLocale::system().name().toStdString();
    const LoadedTranslations loaded = installTranslations();
    EXPECT_EQ(loaded.ours, german);

    const WindowTexts expected =
        german ? WindowTexts{"Warten", "Dateimodus", "Stopp bei Ende", "Gesamtspeicher"}
               : WindowTexts{"Wait", "File Mode", "Stop CD on exit", "Total memory"};
    disc().tracks = FakeDisc::audioDisc({60000});
    MainWindow& f = makeForm();
    EXPECT_EQ(f.controls().trackLine->text().toStdString(), expected.wait);
    EXPECT_EQ(display_texts::fileMode().toStdString(), expected.fileMode);
    f.createOptionsDialog();
    EXPECT_EQ(f.optionsDialog()->controls().stopOnExit->text().toStdString(), expected.stopOnExit);
    f.runMenuCommand(MenuCommand::About);
    EXPECT_EQ(f.lastAboutBox()->memoryCaption->text().toStdString(), expected.memoryCaption);
    // And the devices' messages for the error box.
    EXPECT_EQ(file_device::notMediaFile("/music/notes.txt"),
              german ? "„/music/notes.txt“ ist keine abspielbare Mediendatei"
                     : "\"/music/notes.txt\" is not a media file that can be played");
}

} // namespace
