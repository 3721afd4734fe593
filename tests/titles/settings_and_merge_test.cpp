// SPDX-License-Identifier: GPL-3.0-or-later
// The lookup's settings as the core reads them, and how looked-up titles meet the disc's
// CD-Text.
#include "platform/settings/settings_store.h"
#include "platform/titles/looked_up_titles.h"
#include "platform/titles/title_lookup.h"
#include "platform/titles/title_settings.h"
#include "support/german_texts.h"
#include "support/settings_file.h"
#include "titles/stderr_capture.h"

#include <QFile>
#include <QUuid>

#include <gtest/gtest.h>

namespace {

// A server that is not a web address turns its lookup off, saying so once; an empty cover server
// turns covers off quietly.
TEST(TitleSettings, MissingValuesGiveTheDefaultsAndUnusableServersTurnLookupsOff) {
    const QString key =
        QStringLiteral("tonalia-titles-test-") + QUuid::createUuid().toString(QUuid::Id128);
    SettingsStore store(key);
    const QString variant = QStringLiteral("@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x1)");
    const struct {
        const char* name;
        QString lookUp;      // raw; null: missing
        QString musicBrainz; // raw; null: missing
        QString coverArt;    // raw; null: missing
        bool enabled;
        QString server;
        QString covers;
        const char* says; // the line on stderr; empty: none
    } cases[] = {
        {"nothing stored",
         {},
         {},
         {},
         true,
         "https://musicbrainz.org",
         "https://coverartarchive.org",
         ""},
        {"off, a mirror",
         "0",
         "http://127.0.0.1:8080",
         {},
         false,
         "https://musicbrainz.org",
         "https://coverartarchive.org",
         ""},
        {"off, a server that is no address",
         "0",
         "file:///etc/passwd",
         {},
         false,
         "https://musicbrainz.org",
         "https://coverartarchive.org",
         ""},
        {"on, mirrors below a folder", "1", "https://mb.example.net/mirror/",
         " http://caa.example.net/x ", true, "https://mb.example.net/mirror/",
         "http://caa.example.net/x", ""},
        {"a local file as the service",
         "1",
         "file:///etc/passwd",
         {},
         false,
         "",
         "",
         "tonalia: the setting MusicBrainzServer is not an http or https address; no titles are "
         "looked up\n"},
        {"not an address at all",
         "1",
         "::::",
         {},
         false,
         "",
         "",
         "tonalia: the setting MusicBrainzServer is not an http or https address; no titles are "
         "looked up\n"},
        {"an empty service",
         {},
         "",
         {},
         false,
         "",
         "",
         "tonalia: the setting MusicBrainzServer is not an http or https address; no titles are "
         "looked up\n"},
        {"an address without a host",
         {},
         "https://",
         {},
         false,
         "",
         "",
         "tonalia: the setting MusicBrainzServer is not an http or https address; no titles are "
         "looked up\n"},
        {"covers off", {}, {}, "", true, "https://musicbrainz.org", "", ""},
        {"covers off with blanks", {}, {}, "  ", true, "https://musicbrainz.org", "", ""},
        {"covers from a file server",
         {},
         {},
         "ftp://caa.example.net",
         true,
         "https://musicbrainz.org",
         "",
         "tonalia: the setting CoverArtServer is not an http or https address; no covers are "
         "looked up\n"},
        {"not text", variant, variant, variant, true, "https://musicbrainz.org",
         "https://coverartarchive.org", ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        QFile::remove(store.filePath());
        const std::pair<const char*, QString> raw[] = {{"LookUpTitles", test.lookUp},
                                                       {"MusicBrainzServer", test.musicBrainz},
                                                       {"CoverArtServer", test.coverArt}};
        for (const auto& [name, value] : raw) {
            if (!value.isNull()) {
                storeRawSetting(store.filePath(), QLatin1String(name), value);
            }
        }
        StderrCapture capture;
        const TitleLookupSettings settings = readTitleLookupSettings(store);
        EXPECT_EQ(capture.text(), test.says);
        EXPECT_EQ(settings.enabled, test.enabled);
        if (settings.enabled) {
            EXPECT_EQ(settings.musicBrainzServer.toString(), test.server);
            EXPECT_EQ(settings.coverArtServer.toString(), test.covers);
            const TitleLookup::Options options = TitleLookup::optionsFrom(settings);
            EXPECT_EQ(options.musicBrainzServer, settings.musicBrainzServer);
            EXPECT_EQ(options.coverArtServer, settings.coverArtServer);
        }
    }
    QFile::remove(store.filePath());
}

// In German the line is German, the setting's name filled in as it is spelt, and each service's
// line says what that service's setting turns off.
TEST(TitleSettings, AnUnusableServerIsToldInTheUsersLanguage) {
    const GermanTexts german;
    ASSERT_TRUE(german.ours());
    const QString key =
        QStringLiteral("tonalia-titles-test-") + QUuid::createUuid().toString(QUuid::Id128);
    SettingsStore store(key);
    const struct {
        const char* name;
        const char* setting;
        const char* says;
    } cases[] = {
        {"the service", "MusicBrainzServer",
         "tonalia: die Einstellung MusicBrainzServer ist keine http- oder https-Adresse; es "
         "werden keine Titel gesucht\n"},
        {"the covers", "CoverArtServer",
         "tonalia: die Einstellung CoverArtServer ist keine http- oder https-Adresse; es werden "
         "keine Cover gesucht\n"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        QFile::remove(store.filePath());
        storeRawSetting(store.filePath(), QLatin1String(test.setting),
                        QStringLiteral("file:///etc/passwd"));
        StderrCapture capture;
        readTitleLookupSettings(store);
        EXPECT_EQ(capture.text(), test.says);
    }
    QFile::remove(store.filePath());
}

TEST(MergeTitles, TheDiscsOwnTextWinsFieldByField) {
    DiscText cdText;
    cdText.disc = {"Own Title", ""};
    cdText.tracks = {{"One", ""}, {"", "Own Singer"}};
    DiscText lookedUp;
    lookedUp.disc = {"Database Title", "Database Band"};
    lookedUp.tracks = {
        {"Database One", "Band"}, {"Database Two", "Band"}, {"Database Three", "Band"}};
    DiscText expected;
    expected.disc = {"Own Title", "Database Band"};
    expected.tracks = {{"One", "Band"}, {"Database Two", "Own Singer"}, {"Database Three", "Band"}};
    EXPECT_EQ(mergeTitles(cdText, lookedUp), expected);
    // Either alone stands as it is.
    EXPECT_EQ(mergeTitles(DiscText{}, lookedUp), lookedUp);
    EXPECT_EQ(mergeTitles(cdText, DiscText{}), cdText);
    EXPECT_EQ(mergeTitles(DiscText{}, DiscText{}), DiscText{});
}

} // namespace
