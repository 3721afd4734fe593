// SPDX-License-Identifier: GPL-3.0-or-later
// A disc without CD-Text named by the online lookup, against a local server standing in for
// MusicBrainz and the Cover Art Archive with recorded answers: what the selector's list, its
// hint and the front ends' queries show; and a disc that plays as before with the lookup off or
// no server to ask.
#include "platform/titles/title_lookup.h"
#include "support/core_fixture.h"
#include "titles/local_web_server.h"
#include "titles/title_answers.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpServer>

#include <functional>

namespace {

using titles_test::aerial;
using titles_test::aerialSectors;
using titles_test::answerFile;

// Runs the event loop until the condition holds or ms pass.
bool waitFor(const std::function<bool()>& condition, int ms = 30000) {
    const QDeadlineTimer deadline(ms);
    while (!condition()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// The fake drive's tracks for the recorded answers' disc: each start the millisecond that falls
// in its sector, so the drive reports the disc's very table of contents.
std::vector<FakeTrack> aerialTracks() {
    const DiscSectors sectors = aerialSectors();
    const auto msOf = [](std::int64_t sector) {
        return static_cast<std::int32_t>((sector * 1000 + 74) / 75);
    };
    std::vector<FakeTrack> tracks;
    for (std::size_t i = 0; i < sectors.tracks.size(); ++i) {
        const std::int32_t end =
            msOf(i + 1 < sectors.tracks.size() ? sectors.tracks[i + 1].start : sectors.leadout);
        tracks.push_back({msOf(sectors.tracks[i].start), end - msOf(sectors.tracks[i].start)});
    }
    return tracks;
}

const QByteArray kDiscPath = "/ws/2/discid/" + QByteArray::fromStdString(aerial().musicBrainzId);
const QByteArray kCoverPath = "/release/f205627f-b70a-409d-adbe-66289b614e80/front-250";

class LookedUpTitlesTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        ASSERT_TRUE(cacheDir.isValid());
        savedCacheHome_ = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", cacheDir.path().toUtf8());
        disc().tracks = aerialTracks();
        disc().positionMs = 2000;
        lookUpTitles = true;
        store(QStringLiteral("MusicBrainzServer"), server.url().toString());
        store(QStringLiteral("CoverArtServer"), server.url().toString());
    }
    void TearDown() override {
        CoreFixture::TearDown();
        qputenv("XDG_CACHE_HOME", savedCacheHome_);
    }
    void serveDiscAndCover() {
        server.answer(kDiscPath, {LocalWebServer::json(answerFile("discid-aerial.json"))});
        LocalWebServer::Reply picture;
        picture.body = titles_test::coverPicture();
        picture.headers.push_back({"Content-Type", "image/jpeg"});
        server.answer(kCoverPath, {picture});
    }
    // Waits until the core's lookup has ended (with or without names).
    void waitForLookupEnd() {
        TitleLookup* lookup = PlayerCoreTestAccess::titleLookup(core());
        ASSERT_NE(lookup, nullptr);
        bool ended = false;
        QObject::connect(lookup, &TitleLookup::lookupEnded, [&] { ended = true; });
        ASSERT_TRUE(waitFor([&] { return ended; })) << "the lookup never ended";
    }

    LocalWebServer server;
    QTemporaryDir cacheDir;

private:
    QByteArray savedCacheHome_;
};

TEST_F(LookedUpTitlesTest, TheDrivesTableIsTheRecordedDiscs) {
    EXPECT_EQ(FakeDevice(devices->cd).discSectors(), aerialSectors());
}

TEST_F(LookedUpTitlesTest, ADiscWithoutCdTextShowsTheNamesFoundInTheListTheHintAndTheQueries) {
    serveDiscAndCover();
    start();
    tick();
    // The disc is ready with numbers at once; the names follow from the event loop.
    EXPECT_EQ(shown().selectorItems.size(), 9);
    EXPECT_TRUE(shown().selectorListItems.isEmpty());
    ASSERT_TRUE(waitFor([&] { return !shown().selectorListItems.isEmpty(); }));
    ASSERT_EQ(shown().selectorListItems.size(), 9);
    EXPECT_EQ(shown().selectorListItems[0], "1  Prelude");
    EXPECT_EQ(shown().selectorListItems[4], "5  Sunset");
    EXPECT_EQ(shown().selectorListItems[8], "9  Aerial");
    // The current track stays selected, and the hint names it.
    EXPECT_EQ(shown().selected, 0);
    EXPECT_EQ(shown().selectorHint, "Select track\nPrelude - Kate Bush");
    EXPECT_EQ(disc_titles::discTitle(core().discText()), "Aerial");
    EXPECT_EQ(disc_titles::trackPerformer(core().discText(), 5), "Kate Bush");
    ASSERT_TRUE(waitFor([&] { return !core().discCoverUrl().isEmpty(); }));
    EXPECT_TRUE(core().discCoverUrl().isLocalFile());
    EXPECT_TRUE(dialogs.errors.isEmpty());

    // The next track's hint names it as the tick reaches it.
    core().nextTrack();
    second();
    EXPECT_EQ(shown().selectorHint, "Select track\nPrologue - Kate Bush");

    // The tray opens: numbers and names go; the disc comes back and is named from the cache.
    disc().mode = 6;
    second();
    EXPECT_TRUE(shown().selectorListItems.isEmpty());
    EXPECT_TRUE(core().discText().tracks.empty());
    EXPECT_EQ(shown().selectorHint, "Select track");
    disc().mode = 1;
    const std::size_t asked = server.requests().size();
    second();
    ASSERT_TRUE(waitFor([&] { return !shown().selectorListItems.isEmpty(); }));
    EXPECT_EQ(shown().selectorListItems[1], "2  Prologue");
    EXPECT_EQ(server.requests().size(), asked) << "a disc seen before was asked about again";
}

TEST_F(LookedUpTitlesTest, TheDiscsOwnCdTextWinsWhereItNamesSomething) {
    serveDiscAndCover();
    disc().text.tracks.resize(9);
    disc().text.tracks[1].title = "Prologue (from the disc)";
    start();
    tick();
    EXPECT_EQ(shown().selectorListItems.value(1), "2  Prologue (from the disc)");
    ASSERT_TRUE(waitFor([&] { return shown().selectorListItems.value(0) == "1  Prelude"; }));
    EXPECT_EQ(shown().selectorListItems.value(1), "2  Prologue (from the disc)");
    EXPECT_EQ(shown().selectorListItems.value(2), QString::fromUtf8("3  An Architect’s Dream"));
}

// Lookups off (the stored setting, or the command line's --no-lookup), or no server to reach:
// the disc plays with numbers, as without a lookup, and no error box.
TEST_F(LookedUpTitlesTest, WithoutALookupTheDiscPlaysWithNumbersAndNoErrorBox) {
    struct Case {
        const char* name;
        bool allowed;
        const char* storedSetting; // LookUpTitles
        bool serverGone;
    };
    const Case cases[] = {
        {"LookUpTitles=0", true, "0", false},
        {"--no-lookup", false, nullptr, false},
        {"no server at the address", true, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useFreshSettingsFolder();
        serveDiscAndCover();
        QUrl address = server.url();
        if (c.serverGone) {
            // A port nobody listens on: the connection is refused.
            QTcpServer closed;
            ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
            address.setPort(closed.serverPort());
        }
        store(QStringLiteral("MusicBrainzServer"), address.toString());
        store(QStringLiteral("CoverArtServer"), address.toString());
        if (c.storedSetting != nullptr) {
            store(QStringLiteral("LookUpTitles"), QString::fromLatin1(c.storedSetting));
        }
        lookUpTitles = c.allowed;
        disc().mode = 1;
        disc().positionMs = 2000;
        const std::size_t asked = server.requests().size();
        start();
        tick();
        core().playPause();
        if (c.serverGone) {
            waitForLookupEnd();
        } else {
            EXPECT_EQ(PlayerCoreTestAccess::titleLookup(core()), nullptr);
            QCoreApplication::processEvents();
        }
        second();
        EXPECT_EQ(server.requests().size(), asked);
        EXPECT_EQ(shown().selectorItems.size(), 9);
        EXPECT_TRUE(shown().selectorListItems.isEmpty());
        EXPECT_EQ(shown().selectorHint, "Select track");
        EXPECT_TRUE(PlayerCoreTestAccess::isPlaying(core()));
        EXPECT_TRUE(core().discCoverUrl().isEmpty());
        EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(" | ").toStdString();
    }
}

} // namespace
