// SPDX-License-Identifier: GPL-3.0-or-later
// The MusicBrainz answer reader: recorded answers in the service's format, the choice among
// releases, and hostile answers.
#include "platform/titles/musicbrainz_answer.h"
#include "titles/title_answers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using titles_test::aerial;
using titles_test::answerFile;
using Outcome = MusicBrainzAnswer::Outcome;

MusicBrainzAnswer read(const QByteArray& bytes, const DiscIdentity& disc = aerial()) {
    return readMusicBrainzAnswer(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), disc);
}

QByteArray json(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// A release as the service lists it: one medium of `tracks` tracks named "<prefix> n", carrying
// the disc IDs given.
QJsonObject release(const QString& id, const QString& date, int tracks, const QStringList& discIds,
                    const QString& prefix = QStringLiteral("Track")) {
    QJsonArray trackList;
    for (int i = 1; i <= tracks; ++i) {
        trackList.append(QJsonObject{
            {"title", QStringLiteral("%1 %2").arg(prefix).arg(i)},
            {"position", i},
            {"artist-credit", QJsonArray{QJsonObject{{"name", "Band"}, {"joinphrase", ""}}}}});
    }
    QJsonArray discs;
    for (const QString& discId : discIds) {
        discs.append(QJsonObject{{"id", discId}, {"sectors", 189343}});
    }
    QJsonObject result{
        {"id", id},
        {"title", QStringLiteral("Album of %1").arg(id.left(4))},
        {"artist-credit", QJsonArray{QJsonObject{{"name", "Band"}, {"joinphrase", ""}}}},
        {"media",
         QJsonArray{QJsonObject{
             {"position", 1}, {"track-count", tracks}, {"discs", discs}, {"tracks", trackList}}}}};
    if (!date.isNull()) {
        result.insert("date", date);
    }
    return result;
}

QByteArray releases(const QJsonArray& list) {
    return json(
        QJsonObject{{"release-count", list.size()}, {"release-offset", 0}, {"releases", list}});
}

TEST(MusicBrainzAnswer, RecordedAnswersNameTheDiscAndItsTracks) {
    for (const char* file : {"discid-aerial.json", "toc-aerial.json"}) {
        SCOPED_TRACE(file);
        const MusicBrainzAnswer answer = read(answerFile(file));
        ASSERT_EQ(answer.outcome, Outcome::Titles);
        const LookedUpTitles& titles = answer.titles;
        EXPECT_EQ(titles.text.disc, (DiscTextEntry{"Aerial", "Kate Bush"}));
        ASSERT_EQ(titles.text.tracks.size(), 9U);
        // The second medium is this disc: its tracks, not the first medium's.
        EXPECT_EQ(titles.text.tracks[0], (DiscTextEntry{"Prelude", "Kate Bush"}));
        EXPECT_EQ(titles.text.tracks[2].title, "An Architect\u2019s Dream");
        EXPECT_EQ(titles.text.tracks[8].title, "Aerial");
        EXPECT_EQ(titles.releaseId, "f205627f-b70a-409d-adbe-66289b614e80");
        EXPECT_TRUE(titles.frontCover);
    }
}

TEST(MusicBrainzAnswer, TheReleaseCarryingTheDiscThenTheEarliestThenTheLowestMbidIsChosen) {
    const QString ours = QString::fromStdString(aerial().musicBrainzId);
    const QString other = QStringLiteral("aa11.sPglQ1x0cybDcDi0OsZw9Q-");
    const QString a = QStringLiteral("11111111-1111-1111-1111-111111111111");
    const QString b = QStringLiteral("22222222-2222-2222-2222-222222222222");
    const QString c = QStringLiteral("33333333-3333-3333-3333-333333333333");
    const struct {
        const char* name;
        QJsonArray list;
        QString chosen;
    } cases[] = {
        {"our disc ID beats an earlier release",
         {release(a, "1990", 9, {other}), release(b, "2005-11-07", 9, {ours})},
         b},
        {"the earliest of those carrying it",
         {release(c, "2006", 9, {ours}), release(b, "2005-11", 9, {ours}),
          release(a, "2005-12-01", 9, {ours})},
         b},
        {"a year before a day of the same year",
         {release(a, "2005-01-01", 9, {}), release(b, "2005", 9, {})},
         b},
        {"a known date before an unknown one",
         {release(a, QString(), 9, {}), release(c, "2010", 9, {})},
         c},
        {"a date that is not one counts as unknown",
         {release(a, "soon", 9, {}), release(b, "2010", 9, {})},
         b},
        {"the lowest MBID among equals, whatever the order",
         {release(c, "2001", 9, {}), release(a, "2001", 9, {}), release(b, "2001", 9, {})},
         a},
        {"a release of another track count is another disc",
         {release(a, "1980", 12, {}), release(c, "2001", 9, {})},
         c},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const MusicBrainzAnswer answer = read(releases(test.list));
        ASSERT_EQ(answer.outcome, Outcome::Titles);
        EXPECT_EQ(answer.titles.releaseId, test.chosen.toStdString());
        EXPECT_EQ(answer.titles.text.disc.title, ("Album of " + test.chosen.left(4)).toStdString());
        // Reversed, the answer chooses the same.
        QJsonArray reversed;
        for (auto it = test.list.end(); it != test.list.begin();) {
            reversed.append(*--it);
        }
        EXPECT_EQ(read(releases(reversed)).titles.releaseId, test.chosen.toStdString());
    }
}

TEST(MusicBrainzAnswer, TracksLandOnTheDiscsOwnTrackNumbers) {
    // An enhanced CD: 9 audio tracks, then a data track the database does not list.
    DiscIdentity enhanced = aerial();
    enhanced.lastTrack = 9;
    const QString id = QStringLiteral("11111111-1111-1111-1111-111111111111");
    MusicBrainzAnswer answer = read(releases({release(id, "2001", 9, {})}), enhanced);
    ASSERT_EQ(answer.outcome, Outcome::Titles);
    EXPECT_EQ(answer.titles.text.tracks.size(), 9U);
    // A disc whose track 1 is data: the medium's first track is the disc's track 2.
    DiscIdentity dataFirst = aerial();
    dataFirst.firstTrack = 2;
    dataFirst.lastTrack = 10;
    answer = read(releases({release(id, "2001", 9, {})}), dataFirst);
    ASSERT_EQ(answer.titles.text.tracks.size(), 10U);
    EXPECT_EQ(answer.titles.text.tracks[0], DiscTextEntry{});
    EXPECT_EQ(answer.titles.text.tracks[1].title, "Track 1");
    EXPECT_EQ(answer.titles.text.tracks[9].title, "Track 9");
}

TEST(MusicBrainzAnswer, AnswersWithoutAFittingReleaseAreNoMatchAndOthersAreNoAnswer) {
    const struct {
        const char* name;
        QByteArray bytes;
        Outcome outcome;
    } cases[] = {
        {"no release", R"({"release-count":0,"release-offset":0,"releases":[]})", Outcome::NoMatch},
        {"releases of other discs",
         releases({release("11111111-1111-1111-1111-111111111111", "2001", 3, {})}),
         Outcome::NoMatch},
        {"releases not objects", R"({"releases":[1,"two",null,[]]})", Outcome::NoMatch},
        {"empty", "", Outcome::Malformed},
        {"not JSON", "<html><body>Service unavailable</body></html>", Outcome::Malformed},
        {"an array", "[]", Outcome::Malformed},
        {"an error object",
         R"({"error":"Not Found","help":"For usage, please see: https://musicbrainz.org/development/mmd"})",
         Outcome::Malformed},
        {"releases of the wrong type", R"({"releases":{"id":"x"}})", Outcome::Malformed},
        {"cut short", answerFile("discid-aerial.json").left(5000), Outcome::Malformed},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(read(test.bytes).outcome, test.outcome) << test.name;
    }
}

TEST(MusicBrainzAnswer, HostileAnswersGiveCleanTitlesOrNone) {
    const QString id = QStringLiteral("11111111-1111-1111-1111-111111111111");
    const auto withTitle = [&](const QJsonValue& title, const QJsonValue& credit) {
        QJsonObject r = release(id, "2001", 9, {});
        r.insert("title", title);
        r.insert("artist-credit", credit);
        return releases({r});
    };
    // Control characters and line breaks become one blank; the ends are trimmed.
    MusicBrainzAnswer answer = read(
        withTitle(QStringLiteral("\tLine one\r\nLine\u0007two\u2028three\u0085 \u009B[2J"),
                  QJsonArray{QJsonObject{{"name", QStringLiteral("A\nB")}, {"joinphrase", " & "}},
                             QJsonObject{{"artist", QJsonObject{{"name", "C"}}}}}));
    ASSERT_EQ(answer.outcome, Outcome::Titles);
    EXPECT_EQ(answer.titles.text.disc.title, "Line one Line two three [2J");
    EXPECT_EQ(answer.titles.text.disc.performer, "A B & C");

    // Characters that turn the text's direction or show nothing are removed from every name,
    // each of them, wherever it stands.
    std::vector<char32_t> invisible = {0xFEFF};
    for (const auto& [first, last] :
         {std::pair<char32_t, char32_t>{0x200B, 0x200F}, {0x202A, 0x202E}, {0x2066, 0x2069}}) {
        for (char32_t c = first; c <= last; ++c) {
            invisible.push_back(c);
        }
    }
    for (const char32_t c : invisible) {
        const QString mark = QString::fromUcs4(&c, 1);
        SCOPED_TRACE(static_cast<unsigned>(c));
        const struct {
            QString text;
            const char* expected;
        } cases[] = {
            {mark + "gnp.exe" + mark, "gnp.exe"},
            {"Ab" + mark + "cd", "Abcd"},
            {"a " + mark + " b", "a b"},
            {mark.repeated(3), ""},
        };
        for (const auto& test : cases) {
            QJsonObject r = release(id, "2001", 9, {});
            r.insert("title", test.text);
            r.insert("artist-credit", QJsonArray{QJsonObject{{"name", test.text}}});
            QJsonObject medium = r.value("media").toArray().at(0).toObject();
            QJsonArray tracks = medium.value("tracks").toArray();
            QJsonObject track = tracks.at(0).toObject();
            track.insert("title", test.text);
            tracks.replace(0, track);
            medium.insert("tracks", tracks);
            r.insert("media", QJsonArray{medium});
            answer = read(releases({r}));
            ASSERT_EQ(answer.outcome, Outcome::Titles);
            EXPECT_EQ(answer.titles.text.disc.title, test.expected);
            EXPECT_EQ(answer.titles.text.disc.performer, test.expected);
            EXPECT_EQ(answer.titles.text.tracks.at(0).title, test.expected);
        }
    }

    // A 10 KB title is cut to kMaxTitleLength characters, never inside a character.
    answer = read(
        withTitle(QString(5000, QChar(0x00E9)) + QString::fromUcs4(U"\U0001F3B5", 1).repeated(3000),
                  QJsonArray{QJsonObject{{"name", QString(10000, QLatin1Char('x'))}}}));
    const QString cut = QString::fromStdString(answer.titles.text.disc.title);
    EXPECT_EQ(cut, QString(kMaxTitleLength, QChar(0x00E9)));
    EXPECT_EQ(answer.titles.text.disc.performer.size(), static_cast<std::size_t>(kMaxTitleLength));
    answer = read(withTitle(QString(kMaxTitleLength - 1, QLatin1Char('a')) +
                                QString::fromUcs4(U"\U0001F3B5", 1).repeated(4),
                            QJsonArray{}));
    EXPECT_EQ(QString::fromStdString(answer.titles.text.disc.title).toUcs4().size(),
              kMaxTitleLength);
    EXPECT_TRUE(QString::fromStdString(answer.titles.text.disc.title).isValidUtf16());

    // Wrong types: names that are numbers, objects or null are no names; a bad MBID no cover.
    answer = read(withTitle(QJsonValue(42), QJsonValue(QJsonObject{{"name", "x"}})));
    ASSERT_EQ(answer.outcome, Outcome::Titles);
    EXPECT_EQ(answer.titles.text.disc, DiscTextEntry{});
    QJsonObject badId = release(QStringLiteral("../../etc/passwd"), "2001", 9, {});
    badId.insert("cover-art-archive", QJsonObject{{"front", true}});
    answer = read(releases({badId}));
    EXPECT_EQ(answer.titles.releaseId, "");
    EXPECT_FALSE(answer.titles.frontCover);

    // 10,000 tracks on a medium carrying our disc: only the disc's nine are read.
    const QString ours = QString::fromStdString(aerial().musicBrainzId);
    QJsonObject huge = release(id, "2001", 10000, {ours});
    answer = read(releases({huge}));
    ASSERT_EQ(answer.outcome, Outcome::Titles);
    EXPECT_EQ(answer.titles.text.tracks.size(), 9U);
    EXPECT_EQ(answer.titles.text.tracks[8].title, "Track 9");

    // Deeply nested and oversized answers are no answers, and return.
    const QByteArray deep = QByteArray(100000, '[') + QByteArray(100000, ']');
    EXPECT_EQ(read(deep).outcome, Outcome::Malformed);
    const QByteArray deepInside =
        "{\"releases\":[" + QByteArray(5000, '[') + QByteArray(5000, ']') + "]}";
    EXPECT_NE(read(deepInside).outcome, Outcome::Titles);
    QByteArray oversized = "{\"releases\":[],\"pad\":\"" +
                           QByteArray(static_cast<qsizetype>(kMaxAnswerBytes), 'x') + "\"}";
    EXPECT_EQ(read(oversized).outcome, Outcome::Malformed);
}

} // namespace
