// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/titles/musicbrainz_answer.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>

#include <algorithm>
#include <optional>
#include <tuple>

namespace {

// The most artists one credit joins that are read (a real credit names a handful).
constexpr qsizetype kMaxCreditParts = 32;

// A release or medium as the choice among releases sees it.
struct Candidate {
    QJsonObject release;
    QJsonObject medium;
    bool carriesDisc = false; // the medium's disc IDs contain ours
    QString date;             // "YYYY", "YYYY-MM" or "YYYY-MM-DD"; empty when unknown
    QString id;
};

QString releaseDate(const QJsonObject& release) {
    static const QRegularExpression kDate(QStringLiteral("^\\d{4}(-\\d{2}(-\\d{2})?)?$"));
    const QString date = release.value(QLatin1String("date")).toString();
    return kDate.match(date).hasMatch() ? date : QString();
}

QString releaseId(const QJsonObject& release) {
    static const QRegularExpression kUuid(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    const QString id = release.value(QLatin1String("id")).toString();
    return kUuid.match(id).hasMatch() ? id : QString();
}

bool carriesDisc(const QJsonObject& medium, const QString& discId) {
    const QJsonArray discs = medium.value(QLatin1String("discs")).toArray();
    return std::any_of(discs.begin(), discs.end(), [&](const QJsonValue& disc) {
        return disc.toObject().value(QLatin1String("id")).toString() == discId;
    });
}

qsizetype trackCount(const QJsonObject& medium) {
    const QJsonValue count = medium.value(QLatin1String("track-count"));
    if (count.isDouble()) {
        return static_cast<qsizetype>(count.toInteger(-1));
    }
    return medium.value(QLatin1String("tracks")).toArray().size();
}

// The medium of a release that is this disc: the one carrying its ID, else (an answer of the
// fuzzy lookup) the first with as many tracks as the disc has audio tracks.
std::optional<Candidate> candidateOf(const QJsonObject& release, const QString& discId,
                                     qsizetype audioTracks) {
    const QJsonArray media = release.value(QLatin1String("media")).toArray();
    std::optional<Candidate> sameCount;
    for (const QJsonValue& value : media) {
        const QJsonObject medium = value.toObject();
        if (carriesDisc(medium, discId)) {
            return Candidate{release, medium, true, releaseDate(release), releaseId(release)};
        }
        if (!sameCount && trackCount(medium) == audioTracks) {
            sameCount = Candidate{release, medium, false, releaseDate(release), releaseId(release)};
        }
    }
    return sameCount;
}

// Why this order: a release whose medium carries the disc's very ID is this pressing, while a
// fuzzy match or another release only looks alike (same track count, similar lengths), so it
// comes first. Among equals the earliest release is the original edition, whose names are the
// album's own rather than a reissue's (remaster suffixes, bonus renames). The MBID last makes
// the choice the same on every run and every mirror, whatever order the server lists them in.
// An unknown date sorts after every known one.
bool before(const Candidate& a, const Candidate& b) {
    const auto key = [](const Candidate& c) {
        return std::make_tuple(!c.carriesDisc, c.date.isEmpty(), c.date, c.id);
    };
    return key(a) < key(b);
}

// "Artist A & Artist B feat. C": the credit's names with their join phrases.
QString creditText(const QJsonValue& credit) {
    QString text;
    const QJsonArray parts = credit.toArray();
    for (qsizetype i = 0; i < parts.size() && i < kMaxCreditParts; ++i) {
        const QJsonObject part = parts.at(i).toObject();
        QString name = part.value(QLatin1String("name")).toString();
        if (name.isEmpty()) {
            name = part.value(QLatin1String("artist"))
                       .toObject()
                       .value(QLatin1String("name"))
                       .toString();
        }
        text += name.left(kMaxTitleLength);
        text += part.value(QLatin1String("joinphrase")).toString().left(kMaxTitleLength);
        if (text.size() > kMaxTitleLength) {
            break;
        }
    }
    return text;
}

QString firstOf(const QString& a, const QString& b) {
    return a.trimmed().isEmpty() ? b : a;
}

LookedUpTitles titlesOf(const Candidate& chosen, const DiscIdentity& disc) {
    LookedUpTitles titles;
    const QJsonObject& release = chosen.release;
    titles.text.disc.title = cleanTitle(release.value(QLatin1String("title")).toString());
    titles.text.disc.performer =
        cleanTitle(creditText(release.value(QLatin1String("artist-credit"))));
    titles.releaseId = chosen.id.toStdString();
    titles.frontCover = !chosen.id.isEmpty() && release.value(QLatin1String("cover-art-archive"))
                                                    .toObject()
                                                    .value(QLatin1String("front"))
                                                    .toBool();
    // The medium's tracks in order are the disc's audio tracks from the first on.
    titles.text.tracks.resize(static_cast<std::size_t>(disc.lastTrack));
    const QJsonArray tracks = chosen.medium.value(QLatin1String("tracks")).toArray();
    const qsizetype audioTracks = disc.lastTrack - disc.firstTrack + 1;
    for (qsizetype i = 0; i < tracks.size() && i < audioTracks; ++i) {
        const QJsonObject track = tracks.at(i).toObject();
        const QJsonObject recording = track.value(QLatin1String("recording")).toObject();
        DiscTextEntry& entry =
            titles.text.tracks[static_cast<std::size_t>(disc.firstTrack - 1 + i)];
        entry.title = cleanTitle(firstOf(track.value(QLatin1String("title")).toString(),
                                         recording.value(QLatin1String("title")).toString()));
        entry.performer =
            cleanTitle(firstOf(creditText(track.value(QLatin1String("artist-credit"))),
                               creditText(recording.value(QLatin1String("artist-credit")))));
    }
    return titles;
}

bool isLineBreakOrControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029 || c == 0x85;
}

// Characters that show nothing but turn or join what is around them: the bidirectional
// embeddings, overrides and isolates (which can make a title read backwards, or spill their
// direction into the text shown after it), the zero-width blanks and joiners, the direction
// marks and the byte-order mark.
bool isInvisibleControl(char32_t c) {
    return (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF;
}

} // namespace

std::string cleanTitle(const QString& text) {
    QString clean;
    clean.reserve(std::min<qsizetype>(text.size(), kMaxTitleLength * 2));
    qsizetype characters = 0;
    bool blankPending = false;
    for (const char32_t c : text.toUcs4()) {
        if (characters >= kMaxTitleLength) {
            break;
        }
        if (isInvisibleControl(c)) {
            continue;
        }
        const bool blank = isLineBreakOrControl(c) || QChar::isSpace(c);
        if (blank) {
            blankPending = characters > 0;
            continue;
        }
        if (blankPending) {
            clean += QLatin1Char(' ');
            ++characters;
            blankPending = false;
            if (characters >= kMaxTitleLength) {
                break;
            }
        }
        clean += QString::fromUcs4(&c, 1);
        ++characters;
    }
    return clean.trimmed().toStdString();
}

MusicBrainzAnswer readMusicBrainzAnswer(std::string_view bytes, const DiscIdentity& disc) {
    MusicBrainzAnswer answer;
    if (bytes.size() > kMaxAnswerBytes || disc.lastTrack < disc.firstTrack || disc.firstTrack < 1) {
        return answer;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return answer;
    }
    const QJsonValue releases = document.object().value(QLatin1String("releases"));
    if (!releases.isArray()) {
        return answer;
    }
    answer.outcome = MusicBrainzAnswer::Outcome::NoMatch;
    const QString discId = QString::fromStdString(disc.musicBrainzId);
    const qsizetype audioTracks = disc.lastTrack - disc.firstTrack + 1;
    std::optional<Candidate> best;
    for (const QJsonValue& value : releases.toArray()) {
        const std::optional<Candidate> candidate =
            candidateOf(value.toObject(), discId, audioTracks);
        if (candidate && (!best || before(*candidate, *best))) {
            best = candidate;
        }
    }
    if (best) {
        answer.outcome = MusicBrainzAnswer::Outcome::Titles;
        answer.titles = titlesOf(*best, disc);
    }
    return answer;
}
