// SPDX-License-Identifier: GPL-3.0-or-later
// The title lookup against a local server standing in for MusicBrainz and the Cover Art
// Archive: the requests a disc load makes, the cache, the service's rules, and every way the
// service can fail.
#include "platform/titles/title_lookup.h"
#include "titles/local_web_server.h"
#include "titles/title_answers.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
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

// What the program writes to stderr while it lives.
class StderrCapture {
public:
    StderrCapture() : file_(std::tmpfile()) {
        std::fflush(stderr);
        saved_ = ::dup(2);
        ::dup2(::fileno(file_), 2);
    }
    ~StderrCapture() {
        restore();
        std::fclose(file_);
    }
    QByteArray text() {
        restore();
        std::rewind(file_);
        QByteArray all;
        char buffer[4096];
        std::size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, file_)) > 0) {
            all.append(buffer, static_cast<qsizetype>(n));
        }
        return all;
    }

private:
    void restore() {
        if (saved_ >= 0) {
            std::fflush(stderr);
            ::dup2(saved_, 2);
            ::close(saved_);
            saved_ = -1;
        }
    }
    std::FILE* file_;
    int saved_ = -1;
};

const QByteArray kDiscPath = "/ws/2/discid/" + QByteArray::fromStdString(aerial().musicBrainzId);
const QByteArray kTocPath = "/ws/2/discid/-";
const QByteArray kCoverPath = "/release/f205627f-b70a-409d-adbe-66289b614e80/front-250";
const QByteArray kJpeg = QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", 11) + QByteArray(300, 'p');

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
        picture.body = kJpeg;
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
    EXPECT_EQ(cover.readAll(), kJpeg);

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
    Reply busy = LocalWebServer::json("", 503);
    busy.headers.push_back({"Retry-After", "0"});
    const struct {
        const char* name;
        std::vector<Reply> replies;
        bool refuse;
        std::size_t requests; // that reach the server; 0: any (Qt asks again on a hang-up)
    } cases[] = {
        {"refused connection", {}, true, 0},
        {"server error", {LocalWebServer::json(R"({"error":"oops"})", 500)}, false, 1},
        {"answer that is not JSON",
         {LocalWebServer::json("<html>Down for maintenance</html>")},
         false,
         1},
        {"answer cut short",
         {LocalWebServer::json(answerFile("discid-aerial.json").left(900))},
         false,
         1},
        {"silent server", {silent}, false, 1},
        {"server trickling its answer", {trickle}, false, 1},
        {"connection dropped", {hangup}, false, 0},
        // Busy: asked again after each pause, twice, then given up.
        {"busy on every try", {busy}, false, 3},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        server.answer(kDiscPath, test.replies);
        const std::size_t before = server.requests().size();
        TitleLookup::Options o = options(std::chrono::milliseconds(400));
        if (test.refuse) {
            o.musicBrainzServer = refused;
        }
        StderrCapture capture;
        const Reports reports = lookUp(o);
        const QByteArray said = capture.text();
        EXPECT_TRUE(reports.titles.empty());
        EXPECT_EQ(said.count('\n'), 1) << said.constData();
        EXPECT_TRUE(said.startsWith("tonalia: titles of disc " +
                                    QByteArray::fromStdString(aerial().musicBrainzId)))
            << said.constData();
        EXPECT_EQ(TitleCache(cache.path())
                      .find(aerial().musicBrainzId, QDateTime::currentDateTimeUtc())
                      .kind,
                  TitleCache::Kind::Unknown);
        if (test.requests != 0) {
            EXPECT_EQ(server.requests().size() - before, test.requests);
        }
    }
}

TEST_F(TitleLookupTest, ABusyServiceIsAskedAgainAfterThePauseItNames) {
    Reply busy = LocalWebServer::json("", 503);
    busy.headers.push_back({"Retry-After", "2"});
    server.answer(kDiscPath, {busy, LocalWebServer::json(answerFile("discid-aerial.json"))});
    const Reports reports = lookUp(options());
    EXPECT_EQ(reports.titles.size(), 1U);
    const std::vector<LocalWebServer::Request> asked = server.requestsTo(kDiscPath);
    ASSERT_EQ(asked.size(), 2U);
    EXPECT_GE(asked[1].atMs - asked[0].atMs, 2000);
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
