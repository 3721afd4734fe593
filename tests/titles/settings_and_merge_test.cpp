// SPDX-License-Identifier: GPL-3.0-or-later
// The lookup's settings as the core reads them, and how looked-up titles meet the disc's
// CD-Text.
#include "platform/settings/settings_store.h"
#include "platform/titles/looked_up_titles.h"
#include "platform/titles/title_lookup.h"
#include "platform/titles/title_settings.h"
#include "support/settings_file.h"

#include <QFile>
#include <QUuid>

#include <gtest/gtest.h>

namespace {

TEST(TitleSettings, MissingOrUnusableValuesGiveTheDefaults) {
    const QString key =
        QStringLiteral("tonalia-titles-test-") + QUuid::createUuid().toString(QUuid::Id128);
    SettingsStore store(key);
    const struct {
        const char* name;
        QString lookUp;      // raw; null: missing
        QString musicBrainz; // raw; null: missing
        bool enabled;
        QString server;
    } cases[] = {
        {"nothing stored", QString(), QString(), true, "https://musicbrainz.org"},
        {"off, a mirror", "0", "http://127.0.0.1:8080", false, "http://127.0.0.1:8080"},
        {"on, a mirror below a folder", "1", "https://mb.example.net/mirror/", true,
         "https://mb.example.net/mirror/"},
        {"not a web address", "1", "file:///etc/passwd", true, "https://musicbrainz.org"},
        {"not an address at all", "1", "::::", true, "https://musicbrainz.org"},
        {"not text", "@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x1)", "@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x1)",
         true, "https://musicbrainz.org"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        QFile::remove(store.filePath());
        if (!test.lookUp.isNull()) {
            storeRawSetting(store.filePath(), QStringLiteral("LookUpTitles"), test.lookUp);
        }
        if (!test.musicBrainz.isNull()) {
            storeRawSetting(store.filePath(), QStringLiteral("MusicBrainzServer"),
                            test.musicBrainz);
        }
        const TitleLookupSettings settings = readTitleLookupSettings(store);
        EXPECT_EQ(settings.enabled, test.enabled);
        EXPECT_EQ(settings.musicBrainzServer.toString(), test.server);
        EXPECT_EQ(settings.coverArtServer.toString(), "https://coverartarchive.org");
        const TitleLookup::Options options = TitleLookup::optionsFrom(settings);
        EXPECT_EQ(options.musicBrainzServer, settings.musicBrainzServer);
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
