// SPDX-License-Identifier: GPL-3.0-or-later
// The error box in the user's language: a skin picture that does not load and a settings file
// that cannot be read or written tell the core why in German, with the file's or the setting's
// name in its place. (The English of the C locale is what the other core tests read.)
#include "support/core_fixture.h"
#include "support/german_texts.h"

#include "support/qstring_printer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

namespace {

// Runs the core with the German translation loaded, provokes failures and compares the error box
// text word for word. The fixture supplies a two-track disc and a temporary folder for skin files.
// One test feeds unloadable pictures to the skin dialog, the other breaks the settings storage
// under a started core and then reads or writes preferences. Both are table-driven and expect
// exactly one message per case.
class CoreInGerman : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        ASSERT_TRUE(german_.ours())
            << "no German translation in " << ourTranslationsFolder().toStdString();
        disc().tracks = FakeDisc::audioDisc({60000, 30000});
        ASSERT_TRUE(files_.isValid());
    }
    QString pathOf(const QString& name) const { return files_.path() + QLatin1Char('/') + name; }
    QString writeFile(const QString& name, const QByteArray& bytes) {
        QFile file(pathOf(name));
        // EXPECT, because a fatal ASSERT cannot be used in a function that returns a value. The
        // local QFile closes on return, so the bytes are on disk before the caller uses the path.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return file.fileName();
    }

private:
    // Constructed before SetUp() runs, so the check there can already ask whether the translation
    // was found.
    GermanTexts german_;
    QTemporaryDir files_;
};

TEST_F(CoreInGerman, ASkinThatDoesNotLoadSaysWhyInGerman) {
    PlayerCore& core = start();
    const struct {
        const char* file;
        QByteArray bytes; // empty: the file is not there
        QString says;     // with %1 for the file's path
    } cases[] = {
        {"photo.jpg", QByteArray("\xFF\xD8\xFF\xE0", 4),
         "Unbekannte Dateiendung für Bilder (.jpg)"},
        {"gone.bmp", QByteArray(), "Die Datei %1 kann nicht geöffnet werden"},
        {"bad.bmp", QByteArray("this is no bitmap at all, sorry"),
         "Die Bitmap-Grafik ist ungültig"},
        {"cut.bmp", QByteArray("BM\x10", 3), "Fehler beim Lesen des Datenstroms"},
        {"bad.ico", QByteArray(20, '\x7F'), "Die Symbolgrafik ist ungültig"},
        {"bad.wmf", QByteArray(40, '\x11'), "Die Metadatei ist ungültig"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Empty bytes mean only a path is made: gone.bmp is never written, and its expected text
        // gets that path in place of %1.
        const QString path = c.bytes.isEmpty() ? pathOf(c.file) : writeFile(c.file, c.bytes);
        dialogs.files.push_back(path);
        // One core serves all the cases, so the previous message must go before the one-entry
        // comparison below.
        dialogs.errors.clear();
        core.selectSkin();
        EXPECT_EQ(dialogs.errors, QStringList{QString(c.says).replace("%1", path)});
        EXPECT_FALSE(window.skin.has_value());
    }
}

TEST_F(CoreInGerman, ASettingsFileThatFailsSaysWhichSettingInGerman) {
    const struct {
        const char* what;
        std::function<void()> arrange;
        std::function<void(PlayerCore&)> act;
        QString says;
    } cases[] = {
        {"a value that is not text",
         [this] { store("AutoPlay", "@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x1)"); },
         [](PlayerCore& core) { core.options(); }, "Ungültiger Datentyp für „AutoPlay“"},
        {"a folder where the file should be, read",
         [this] {
             // The file has to go first: mkpath() cannot make a folder where a file of that name
             // exists.
             QFile::remove(settingsPath());
             ASSERT_TRUE(QDir().mkpath(settingsPath()));
         },
         [](PlayerCore& core) { core.options(); },
         "Die Daten für „StopCD“ konnten nicht gelesen werden"},
        {"a folder where the file should be, written",
         [this] {
             QFile::remove(settingsPath());
             ASSERT_TRUE(QDir().mkpath(settingsPath()));
         },
         [](PlayerCore& core) { core.applyPreferences(Preferences()); },
         "Die Daten für „StopCD“ konnten nicht gespeichert werden"},
        {"a file where the settings folder should be",
         [this] {
             const QString folder = QFileInfo(settingsPath()).absolutePath();
             // With a plain file under the folder's name, the folder cannot be created again when
             // the preferences are written.
             ASSERT_TRUE(QDir(folder).removeRecursively());
             QFile blocker(folder);
             ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
         },
         [](PlayerCore& core) { core.applyPreferences(Preferences()); },
         "Der Schlüssel Settings konnte nicht angelegt werden"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case leaves its storage broken, so the next one needs a new folder.
        useFreshSettingsFolder();
        PlayerCore& core = start();
        // Comes after start(), so the startup runs on intact settings. A failed ASSERT inside
        // arrange leaves only that lambda; the case still goes on to act.
        c.arrange();
        dialogs.errors.clear();
        c.act(core);
        EXPECT_EQ(dialogs.errors, QStringList{c.says});
    }
}

} // namespace
