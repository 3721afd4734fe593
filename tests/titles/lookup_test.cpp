// SPDX-License-Identifier: GPL-3.0-or-later
// The title lookup against a local server standing in for MusicBrainz and the Cover Art
// Archive: the requests a disc load makes, the cache, the service's rules, and every way the
// service can fail.
#include "platform/titles/cover_picture.h"
#include "platform/titles/musicbrainz_answer.h"
#include "platform/titles/title_lookup.h"
#include "support/german_texts.h"
#include "titles/local_web_server.h"
#include "titles/stderr_capture.h"
#include "titles/title_answers.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <unistd.h>

namespace {

using titles_test::aerial;
using titles_test::aerialSectors;
using titles_test::answerFile;
using Reply = LocalWebServer::Reply;

// Runs the event loop until the condition holds or ms pass (ten times what it waits for).
bool waitFor(const std::function<bool()>& condition, int ms) {
    const QDeadlineTimer deadline(ms);
    while (!condition()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

const QByteArray kDiscPath = "/ws/2/discid/" + QByteArray::fromStdString(aerial().musicBrainzId);
const QByteArray kTocPath = "/ws/2/discid/-";
const QByteArray kCoverPath = "/release/f205627f-b70a-409d-adbe-66289b614e80/front-250";

// What a failure writes on stderr: one line, naming the disc, then the step and what happened
// (which starts with says).
void expectOneLineSaying(const QByteArray& said, const char* says) {
    EXPECT_EQ(said.count('\n'), 1) << said.constData();
    EXPECT_TRUE(said.startsWith("tonalia: titles of disc " +
                                QByteArray::fromStdString(aerial().musicBrainzId) + ": " + says))
        << said.constData();
}

// One lookup's reports.
struct Reports {
    std::vector<LookedUpTitles> titles;
    std::vector<QUrl> covers;
    int ended = 0;
};

class TitleLookupTest : public testing::Test {
protected:
    TitleLookup::Options options(std::chrono::milliseconds timeLimit = std::chrono::seconds(5)) {
        TitleLookup::Options o;
        o.musicBrainzServer = server.url();
        o.coverArtServer = server.url();
        o.cacheFolder = cache.path();
        o.timeLimit = timeLimit;
        return o;
    }
    // Looks the disc up with a new client (as a new start of the program would) and waits for
    // the end of the lookup.
    Reports lookUp(const TitleLookup::Options& o, const DiscSectors& disc = aerialSectors(),
                   int waitMs = 30000) {
        TitleLookup lookup(o);
        Reports reports;
        QObject::connect(&lookup, &TitleLookup::titlesFound,
                         [&](const QString& id, const LookedUpTitles& t) {
                             EXPECT_EQ(id.toStdString(), aerial().musicBrainzId);
                             reports.titles.push_back(t);
                         });
        QObject::connect(&lookup, &TitleLookup::coverFound,
                         [&](const QString&, const QUrl& url) { reports.covers.push_back(url); });
        QObject::connect(&lookup, &TitleLookup::lookupEnded,
                         [&](const QString&) { ++reports.ended; });
        lookup.lookUp(disc);
        EXPECT_TRUE(waitFor([&] { return reports.ended > 0; }, waitMs)) << "the lookup never ended";
        return reports;
    }
    void serveCover() {
        Reply redirect;
        redirect.status = 307;
        redirect.headers.push_back(
            {"Location", server.url().toString().toUtf8() + "/images/12345-250.jpg"});
        server.answer(kCoverPath, {redirect});
        Reply picture;
        picture.body = titles_test::coverPicture();
        picture.headers.push_back({"Content-Type", "image/jpeg"});
        server.answer("/images/", {picture});
    }

    LocalWebServer server;
    QTemporaryDir cache;
};

TEST_F(TitleLookupTest, AKnownDiscIsNamedWithItsCoverAndASecondLoadAsksNothing) {
    server.answer(kDiscPath, {LocalWebServer::json(answerFile("discid-aerial.json"))});
    serveCover();
    const Reports first = lookUp(options());
    ASSERT_EQ(first.titles.size(), 1U);
    EXPECT_EQ(first.titles[0].text.disc, (DiscTextEntry{"Aerial", "Kate Bush"}));
    EXPECT_EQ(first.titles[0].text.tracks.at(4).title, "Sunset");
    ASSERT_EQ(first.covers.size(), 1U);
    ASSERT_TRUE(first.covers[0].isLocalFile());
    QFile cover(first.covers[0].toLocalFile());
    ASSERT_TRUE(cover.open(QIODevice::ReadOnly));
    EXPECT_EQ(cover.readAll(), titles_test::coverPicture());

    // The requests of a disc load, each naming the program.
    const std::vector<LocalWebServer::Request>& asked = server.requests();
    ASSERT_EQ(asked.size(), 3U);
    EXPECT_EQ(asked[0].target, kDiscPath + "?inc=recordings+artist-credits&cdstubs=no&fmt=json");
    EXPECT_EQ(asked[1].target, kCoverPath);
    EXPECT_EQ(asked[2].target, "/images/12345-250.jpg");
    for (const LocalWebServer::Request& request : asked) {
        EXPECT_EQ(request.userAgent, titleLookupUserAgent());
    }
    EXPECT_TRUE(titleLookupUserAgent().startsWith("Tonalia/3.0 ( "));
    EXPECT_TRUE(titleLookupUserAgent().endsWith(" )"));

    // The next time, the cache names the disc and shows its cover, with no request at all.
    const Reports second = lookUp(options());
    ASSERT_EQ(second.titles.size(), 1U);
    EXPECT_EQ(second.titles[0], first.titles[0]);
    EXPECT_EQ(second.covers, first.covers);
    EXPECT_EQ(server.requests().size(), 3U);
}

TEST_F(TitleLookupTest, AnUnknownDiscIsLookedUpByItsTableOfContentsASecondLater) {
    server.answer(kTocPath, {LocalWebServer::json(answerFile("toc-aerial.json"))});
    serveCover();
    const Reports reports = lookUp(options());
    ASSERT_EQ(reports.titles.size(), 1U);
    EXPECT_EQ(reports.titles[0].releaseId, "f205627f-b70a-409d-adbe-66289b614e80");
    EXPECT_EQ(reports.titles[0].text.tracks.at(0).title, "Prelude");
    const std::vector<LocalWebServer::Request> asked = server.requestsTo("/ws/2/");
    ASSERT_EQ(asked.size(), 2U);
    EXPECT_EQ(asked[1].target,
              kTocPath + "?toc=1+9+189343+150+6614+32287+54041+61236+88129+92729+"
                         "115276+153877&inc=recordings+artist-credits&cdstubs=no&fmt=json");
    EXPECT_GE(asked[1].atMs - asked[0].atMs, 1000) << "two requests within a second";
    // Found by its table, the disc is kept under its own ID all the same.
    lookUp(options());
    EXPECT_EQ(server.requestsTo("/ws/2/").size(), 2U);
}

TEST_F(TitleLookupTest, ADiscNobodyKnowsIsKeptAsNotFoundForADay) {
    server.answer(kTocPath, {LocalWebServer::json(
                                R"({"release-count":0,"release-offset":0,"releases":[]})")});
    Reports reports = lookUp(options());
    EXPECT_TRUE(reports.titles.empty());
    EXPECT_EQ(server.requests().size(), 2U);
    reports = lookUp(options());
    EXPECT_TRUE(reports.titles.empty());
    EXPECT_EQ(server.requests().size(), 2U) << "asked again within the day";

    // A day later the service is asked again.
    TitleCache(cache.path())
        .keepNotFound(aerial().musicBrainzId, QDateTime::currentDateTimeUtc().addSecs(-25 * 3600));
    lookUp(options());
    EXPECT_EQ(server.requests().size(), 4U);
}

TEST_F(TitleLookupTest, EveryFailureGivesNoTitlesOneLineOnStderrAndNothingKept) {
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const QUrl refused(QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort()));
    closed.close();
    Reply silent = LocalWebServer::json(answerFile("discid-aerial.json"));
    silent.manner = Reply::Manner::Silent;
    Reply trickle = silent;
    trickle.manner = Reply::Manner::Trickle;
    Reply hangup = silent;
    hangup.manner = Reply::Manner::Hangup;
    Reply cutShort = silent;
    cutShort.manner = Reply::Manner::CutShort;
    const auto busy = [](const QByteArray& retryAfter) {
        Reply reply = LocalWebServer::json("", 503);
        reply.headers.push_back({"Date", "Sun, 03 Jan 2027 18:00:00 GMT"});
        reply.headers.push_back({"Retry-After", retryAfter});
        return reply;
    };
    const QByteArray oversized = "{\"releases\":[],\"pad\":\"" +
                                 QByteArray(static_cast<qsizetype>(kMaxAnswerBytes), 'x') + "\"}";
    const struct {
        const char* name;
        std::vector<Reply> replies;
        bool refuse;
        std::size_t requests; // that reach the server; 0: any (Qt asks again on a hang-up)
        const char* says;     // what the line says after the step's name
    } cases[] = {
        {"refused connection", {}, true, 0, "disc ID lookup: Connection refused"},
        {"server error",
         {LocalWebServer::json(R"({"error":"oops"})", 500)},
         false,
         1,
         "disc ID lookup: the server answered HTTP 500"},
        {"answer that is not JSON",
         {LocalWebServer::json("<html>Down for maintenance</html>")},
         false,
         1,
         "disc ID lookup: the answer is not the service's JSON"},
        {"answer that ends in the middle",
         {LocalWebServer::json(answerFile("discid-aerial.json").left(900))},
         false,
         1,
         "disc ID lookup: the answer is not the service's JSON"},
        {"answer larger than any answer",
         {LocalWebServer::json(oversized)},
         false,
         1,
         "disc ID lookup: the answer is larger than 8 MB, the most that is read"},
        {"connection closed halfway through the answer",
         {cutShort},
         false,
         1,
         "disc ID lookup: the answer was cut short ("},
        {"silent server", {silent}, false, 1, "disc ID lookup: no answer within 400 ms"},
        {"server trickling its answer",
         {trickle},
         false,
         1,
         "disc ID lookup: no answer within 400 ms"},
        {"connection dropped", {hangup}, false, 0, "disc ID lookup: "},
        // Redirects: each one a request, the sixth not followed.
        {"redirect loop",
         {LocalWebServer::redirect(kDiscPath)},
         false,
         6,
         "disc ID lookup: redirected more than 5 times, perhaps in a loop"},
        {"redirect to a local file",
         {LocalWebServer::redirect("file:///etc/passwd")},
         false,
         1,
         "disc ID lookup: redirected to an address that is not http or https"},
        {"redirect to data",
         {LocalWebServer::redirect("data:application/json,{}", 307)},
         false,
         1,
         "disc ID lookup: redirected to an address that is not http or https"},
        // Busy: asked again after each pause, twice, then given up.
        {"busy on every try",
         {busy("0")},
         false,
         3,
         "disc ID lookup: the server answered HTTP 503"},
        {"busy for longer than a minute",
         {busy("61")},
         false,
         1,
         "disc ID lookup: the server is busy for 61 s, longer than a minute"},
        {"busy until a date more than a minute away",
         {busy("Sun, 03 Jan 2027 18:01:01 GMT")},
         false,
         1,
         "disc ID lookup: the server is busy for 61 s, longer than a minute"},
        {"busy for a time that cannot be read",
         {busy("soon")},
         false,
         1,
         "disc ID lookup: the server is busy and its Retry-After cannot be read"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        server.answer(kDiscPath, test.replies);
        const std::size_t before = server.requests().size();
        TitleLookup::Options o = options(std::chrono::milliseconds(400));
        o.minInterval = std::chrono::milliseconds(200);
        if (test.refuse) {
            o.musicBrainzServer = refused;
        }
        StderrCapture capture;
        const Reports reports = lookUp(o);
        const QByteArray said = capture.text();
        EXPECT_TRUE(reports.titles.empty());
        expectOneLineSaying(said, test.says);
        EXPECT_EQ(TitleCache(cache.path())
                      .find(aerial().musicBrainzId, QDateTime::currentDateTimeUtc())
                      .kind,
                  TitleCache::Kind::Unknown);
        if (test.requests != 0) {
            EXPECT_EQ(server.requests().size() - before, test.requests);
        }
        // A redirect is a request like any other: never two within the pause (Qt itself sends
        // a request again at once when the connection dropped before an answer).
        for (std::size_t i = before + 1; test.requests != 0 && i < server.requests().size(); ++i) {
            EXPECT_GE(server.requests()[i].atMs - server.requests()[i - 1].atMs, 200) << i;
        }
    }
}

// The titles come; the cover does not, and the line says why.
TEST_F(TitleLookupTest, EveryCoverFailureGivesOneLineAndNoCover) {
    server.answer(kDiscPath, {LocalWebServer::json(answerFile("discid-aerial.json"))});
    Reply fake;
    fake.body = QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0", 18);
    Reply huge;
    huge.body =
        titles_test::coverPicture() + QByteArray(static_cast<qsizetype>(kMaxCoverBytes), 'p');
    Reply cutShort;
    cutShort.body = titles_test::coverPicture();
    cutShort.manner = Reply::Manner::CutShort;
    const struct {
        const char* name;
        std::vector<Reply> replies;
        std::size_t requests;
        const char* says;
    } cases[] = {
        {"an 18-byte fake PNG",
         {fake},
         1,
         "cover art: not a JPEG or PNG picture of at most 4096 x 4096 pixels"},
        {"a cover larger than any cover",
         {huge},
         1,
         "cover art: the answer is larger than 4 MB, the most that is read"},
        {"a cover cut short", {cutShort}, 1, "cover art: the answer was cut short ("},
        {"a redirect loop",
         {LocalWebServer::redirect(kCoverPath, 307)},
         6,
         "cover art: redirected more than 5 times, perhaps in a loop"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        QDir(cache.path()).removeRecursively();
        server.answer(kCoverPath, test.replies);
        const std::size_t before = server.requestsTo(kCoverPath).size();
        StderrCapture capture;
        const Reports reports = lookUp(options());
        const QByteArray said = capture.text();
        EXPECT_EQ(reports.titles.size(), 1U);
        EXPECT_TRUE(reports.covers.empty());
        expectOneLineSaying(said, test.says);
        EXPECT_EQ(server.requestsTo(kCoverPath).size() - before, test.requests);
        EXPECT_FALSE(TitleCache(cache.path()).cover(aerial().musicBrainzId).has_value());
    }
}

// In German, each failure's line is German from the step to the reason, its numbers and folder
// filled in; the disc's ID and the program's name stay as they are.
TEST_F(TitleLookupTest, AFailureIsToldInTheUsersLanguage) {
    const GermanTexts german;
    ASSERT_TRUE(german.ours());
    const Reply unknown = LocalWebServer::json("", 404);
    const Reply found = LocalWebServer::json(answerFile("discid-aerial.json"));
    Reply busy = LocalWebServer::json("", 503);
    busy.headers.push_back({"Retry-After", "61"});
    Reply silent = found;
    silent.manner = Reply::Manner::Silent;
    Reply fakeCover;
    fakeCover.body = QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0", 18);
    QFile blocker(cache.path() + "/a file");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    const QByteArray unwritable = blocker.fileName().toUtf8() + "/titles"; // inside a file
    const struct {
        const char* name;
        Reply disc;
        Reply toc;
        Reply cover;
        bool cacheUnwritable;
        std::vector<QByteArray> says; // each line after "tonalia: Titel der CD <ID>: "
    } cases[] = {
        {"busy",
         LocalWebServer::json("", 503),
         unknown,
         unknown,
         false,
         {"Suche nach der Disc-ID: der Server antwortete mit HTTP 503"}},
        {"busy for longer than a minute",
         busy,
         unknown,
         unknown,
         false,
         {"Suche nach der Disc-ID: der Server ist für 61 s ausgelastet, länger als eine Minute"}},
        {"not JSON",
         LocalWebServer::json("<html>Down for maintenance</html>"),
         unknown,
         unknown,
         false,
         {"Suche nach der Disc-ID: die Antwort ist nicht das JSON des Dienstes"}},
        {"silent",
         silent,
         unknown,
         unknown,
         false,
         {"Suche nach der Disc-ID: keine Antwort innerhalb von 400 ms"}},
        {"redirect loop",
         LocalWebServer::redirect(kDiscPath),
         unknown,
         unknown,
         false,
         {"Suche nach der Disc-ID: mehr als 5-mal umgeleitet, vielleicht im Kreis"}},
        {"the table of contents' lookup failing",
         unknown,
         LocalWebServer::json("", 500),
         unknown,
         false,
         {"Suche nach dem Inhaltsverzeichnis: der Server antwortete mit HTTP 500"}},
        {"a fake cover",
         found,
         unknown,
         fakeCover,
         false,
         {"Cover: kein JPEG- oder PNG-Bild mit höchstens 4096 x 4096 Pixeln"}},
        {"a cache that cannot be written",
         found,
         unknown,
         fakeCover,
         true,
         {"Suche nach der Disc-ID: die Antwort lässt sich nicht in " + unwritable + " schreiben",
          "Cover: kein JPEG- oder PNG-Bild mit höchstens 4096 x 4096 Pixeln"}},
    };
    const QByteArray start =
        "tonalia: Titel der CD " + QByteArray::fromStdString(aerial().musicBrainzId) + ": ";
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        QDir(cache.path() + "/titles").removeRecursively();
        server.answer(kDiscPath, {test.disc});
        server.answer(kTocPath, {test.toc});
        server.answer(kCoverPath, {test.cover});
        TitleLookup::Options o = options(std::chrono::milliseconds(400));
        o.minInterval = std::chrono::milliseconds(200);
        o.firstBackOff = std::chrono::milliseconds(10);
        o.cacheFolder =
            test.cacheUnwritable ? QString::fromUtf8(unwritable) : cache.path() + "/titles";
        QByteArray expected;
        for (const QByteArray& line : test.says) {
            expected += start + line + "\n";
        }
        StderrCapture capture;
        lookUp(o);
        EXPECT_EQ(capture.text(), expected);
    }
}

// A cache that cannot be written costs the next start a lookup, not the titles; each entry it
// could not keep is said once.
TEST_F(TitleLookupTest, ACacheThatCannotBeWrittenIsSaidAndTheTitlesStillCome) {
    server.answer(kDiscPath, {LocalWebServer::json(answerFile("discid-aerial.json"))});
    serveCover();
    QFile blocker(cache.path() + "/a file");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    TitleLookup::Options o = options();
    o.cacheFolder = blocker.fileName() + "/titles"; // a folder inside a file: never made
    StderrCapture capture;
    const Reports reports = lookUp(o);
    const QByteArray said = capture.text();
    EXPECT_EQ(reports.titles.size(), 1U);
    EXPECT_TRUE(reports.covers.empty());
    const QByteArray line =
        "tonalia: titles of disc " + QByteArray::fromStdString(aerial().musicBrainzId) + ": ";
    EXPECT_EQ(said, line + "disc ID lookup: the answer cannot be written to " +
                        o.cacheFolder.toUtf8() + "\n" + line +
                        "cover art: the picture cannot be written to " + o.cacheFolder.toUtf8() +
                        "\n");
}

// Covers off: no cover is asked for, and none kept before is shown.
TEST_F(TitleLookupTest, WithoutACoverServerNoCoverIsAskedForOrShown) {
    server.answer(kDiscPath, {LocalWebServer::json(answerFile("discid-aerial.json"))});
    serveCover();
    ASSERT_EQ(lookUp(options()).covers.size(), 1U);
    TitleLookup::Options o = options();
    o.coverArtServer = QUrl();
    QDir(cache.path()).removeRecursively();
    Reports reports = lookUp(o);
    EXPECT_EQ(reports.titles.size(), 1U);
    EXPECT_TRUE(reports.covers.empty());
    EXPECT_EQ(server.requestsTo(kCoverPath).size(), 1U);
    // Kept from a run with covers on.
    ASSERT_TRUE(
        TitleCache(cache.path()).keepCover(aerial().musicBrainzId, titles_test::coverPicture()));
    reports = lookUp(o);
    EXPECT_EQ(reports.titles.size(), 1U);
    EXPECT_TRUE(reports.covers.empty());
}

TEST_F(TitleLookupTest, ABusyServiceIsAskedAgainAfterThePauseItNames) {
    // In seconds, or as a date: counted from the server's own Date, whatever our clock says.
    const QByteArray forms[] = {"1", "Sun, 03 Jan 2027 18:00:01 GMT",
                                "Sunday, 03-Jan-27 18:00:01 GMT", "Sun Jan  3 18:00:01 2027"};
    for (const QByteArray& retryAfter : forms) {
        SCOPED_TRACE(retryAfter.toStdString());
        QDir(cache.path()).removeRecursively();
        Reply busy = LocalWebServer::json("", 503);
        busy.headers.push_back({"Date", "Sun, 03 Jan 2027 18:00:00 GMT"});
        busy.headers.push_back({"Retry-After", retryAfter});
        server.answer(kDiscPath, {busy, LocalWebServer::json(answerFile("discid-aerial.json"))});
        const std::size_t before = server.requestsTo(kDiscPath).size();
        TitleLookup::Options o = options();
        o.coverArtServer = QUrl();
        o.minInterval = std::chrono::milliseconds(100); // shorter than the pause asked for
        const Reports reports = lookUp(o);
        EXPECT_EQ(reports.titles.size(), 1U);
        const std::vector<LocalWebServer::Request> asked = server.requestsTo(kDiscPath);
        ASSERT_EQ(asked.size() - before, 2U);
        EXPECT_GE(asked[before + 1].atMs - asked[before].atMs, 1000);
    }
}

// A redirect of the service is one more request, a second after the one before.
TEST_F(TitleLookupTest, TheServicesRedirectIsFollowedAtItsPace) {
    server.answer(kDiscPath, {LocalWebServer::redirect("/mirror" + kDiscPath, 301)});
    server.answer("/mirror" + kDiscPath, {LocalWebServer::json(answerFile("discid-aerial.json"))});
    TitleLookup::Options o = options();
    o.coverArtServer = QUrl();
    const Reports reports = lookUp(o);
    ASSERT_EQ(reports.titles.size(), 1U);
    const std::vector<LocalWebServer::Request>& asked = server.requests();
    ASSERT_EQ(asked.size(), 2U);
    EXPECT_TRUE(asked[1].target.startsWith("/mirror" + kDiscPath));
    EXPECT_GE(asked[1].atMs - asked[0].atMs, 1000);
}

TEST_F(TitleLookupTest, TheServiceIsAskedAtMostOnceASecondAcrossDiscs) {
    // A disc nobody knows (two requests), then one the service knows, at once, from one client.
    server.answer(kDiscPath, {LocalWebServer::json("", 404),
                              LocalWebServer::json(answerFile("discid-aerial.json"))});
    server.answer(kTocPath, {LocalWebServer::json(
                                R"({"release-count":0,"release-offset":0,"releases":[]})")});
    TitleLookup lookup(options());
    int ended = 0;
    int named = 0;
    QObject::connect(&lookup, &TitleLookup::lookupEnded, [&](const QString&) { ++ended; });
    QObject::connect(&lookup, &TitleLookup::titlesFound,
                     [&](const QString&, const LookedUpTitles&) { ++named; });
    lookup.lookUp(aerialSectors());
    ASSERT_TRUE(waitFor([&] { return ended == 1; }, 30000));
    // Another disc (its track 1 a little longer), then the first again once its "not found" is
    // forgotten.
    DiscSectors other = aerialSectors();
    other.tracks[1].start += 1;
    lookup.lookUp(other);
    ASSERT_TRUE(waitFor([&] { return ended == 2; }, 30000));
    QFile::remove(cache.path() + "/" + QString::fromStdString(aerial().musicBrainzId) +
                  ".notfound");
    lookup.lookUp(aerialSectors());
    ASSERT_TRUE(waitFor([&] { return ended == 3; }, 30000));
    EXPECT_EQ(named, 1);
    const std::vector<LocalWebServer::Request> asked = server.requestsTo("/ws/2/");
    ASSERT_GE(asked.size(), 5U);
    for (std::size_t i = 1; i < asked.size(); ++i) {
        EXPECT_GE(asked[i].atMs - asked[i - 1].atMs, 1000) << "requests " << i - 1 << " and " << i;
    }
}

TEST_F(TitleLookupTest, ANewDiscDropsTheLookupOfTheOldOne) {
    Reply slow = LocalWebServer::json(answerFile("discid-aerial.json"));
    slow.manner = Reply::Manner::Silent;
    server.answer(kDiscPath, {slow});
    TitleLookup lookup(options());
    std::vector<QString> named;
    QObject::connect(&lookup, &TitleLookup::titlesFound,
                     [&](const QString& id, const LookedUpTitles&) { named.push_back(id); });
    lookup.lookUp(aerialSectors());
    ASSERT_TRUE(waitFor([&] { return server.requests().size() == 1; }, 30000));
    lookup.lookUp(DiscSectors{}); // the tray opened: no disc
    EXPECT_FALSE(lookup.disc());
    QCoreApplication::processEvents();
    EXPECT_TRUE(named.empty());
}

} // namespace
