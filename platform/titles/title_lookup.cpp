// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/titles/title_lookup.h"

#include "platform/threads/ui_thread.h"
#include "platform/titles/musicbrainz_answer.h"
#include "platform/titles/title_settings.h"
#include "program_version.h"

#include <QDateTime>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrlQuery>

#include <algorithm>
#include <cstdio>

namespace {

// The longest pause a 503's Retry-After may ask for that is waited out; a longer one ends the
// lookup (the disc plays with numbers meanwhile).
constexpr std::chrono::seconds kLongestRetryAfter{30};
// The largest cover picture read.
constexpr qint64 kMaxCoverBytes = 4 * 1024 * 1024;

QString stepName(int step) {
    static const char* const kNames[] = {"disc ID lookup", "table of contents lookup", "cover art"};
    return QString::fromLatin1(kNames[step]);
}

// The base URL with path appended to its own path (a mirror may live under a folder).
QUrl below(const QUrl& base, const QString& path) {
    QUrl url = base;
    QString basePath = url.path();
    while (basePath.endsWith(QLatin1Char('/'))) {
        basePath.chop(1);
    }
    url.setPath(basePath + path);
    return url;
}

} // namespace

QByteArray titleLookupUserAgent() {
    // The program, its version and where to reach its makers, as MusicBrainz asks of a client.
    return QByteArrayLiteral("Tonalia/" TONALIA_VERSION " ( " TONALIA_HOMEPAGE " )");
}

TitleLookup::Options TitleLookup::optionsFrom(const TitleLookupSettings& settings) {
    Options options;
    options.musicBrainzServer = settings.musicBrainzServer;
    options.coverArtServer = settings.coverArtServer;
    return options;
}

TitleLookup::TitleLookup(Options options, QObject* parent)
    : QObject(parent), options_(std::move(options)), cache_(options_.cacheFolder) {
    assertUiThread();
}

TitleLookup::~TitleLookup() {
    cancel();
}

void TitleLookup::cancel() {
    assertUiThread();
    ++generation_;
    titles_.reset();
    if (reply_ != nullptr) {
        QNetworkReply* reply = std::exchange(reply_, nullptr);
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void TitleLookup::lookUp(const DiscSectors& disc) {
    assertUiThread();
    cancel();
    disc_ = identifyDisc(disc);
    const std::uint64_t generation = generation_;
    // The cache is read from the event loop, after the caller has started the disc.
    QTimer::singleShot(0, this, [this, generation] { start(generation); });
}

void TitleLookup::start(std::uint64_t generation) {
    if (generation != generation_ || !disc_) {
        return;
    }
    const TitleCache::Entry kept =
        cache_.find(disc_->musicBrainzId, QDateTime::currentDateTimeUtc());
    if (kept.kind == TitleCache::Kind::NotFound) {
        end();
        return;
    }
    if (kept.kind == TitleCache::Kind::Answer) {
        const MusicBrainzAnswer answer = readMusicBrainzAnswer(
            std::string_view(kept.answer.constData(), static_cast<std::size_t>(kept.answer.size())),
            *disc_);
        if (answer.outcome == MusicBrainzAnswer::Outcome::Titles) {
            named(answer.titles);
            return;
        }
        // A kept answer that no longer reads is asked again.
    }
    request(Step::DiscId, 0);
}

void TitleLookup::request(Step step, int attempt) {
    std::chrono::milliseconds wait{0};
    if (step != Step::Cover && sinceLastRequest_.isValid()) {
        const auto gap = std::max(options_.minInterval, pauseUntilNext_);
        wait = gap - std::chrono::milliseconds(sinceLastRequest_.elapsed());
    }
    const std::uint64_t generation = generation_;
    if (wait <= std::chrono::milliseconds(0)) {
        QTimer::singleShot(0, this, [this, step, attempt, generation] {
            if (generation == generation_) {
                send(step, attempt);
            }
        });
        return;
    }
    // A precise timer, and the pause checked again when it fires: a coarse one may fire early.
    QTimer::singleShot(wait, Qt::PreciseTimer, this, [this, step, attempt, generation] {
        if (generation == generation_) {
            request(step, attempt);
        }
    });
}

QUrl TitleLookup::urlOf(Step step) const {
    if (step == Step::Cover) {
        return below(options_.coverArtServer, QStringLiteral("/release/%1/front-250")
                                                  .arg(QString::fromStdString(titles_->releaseId)));
    }
    QUrlQuery query;
    if (step == Step::Toc) {
        query.addQueryItem(
            QStringLiteral("toc"),
            QString::fromStdString(disc_->toc).replace(QLatin1Char(' '), QLatin1Char('+')));
    }
    query.addQueryItem(QStringLiteral("inc"), QStringLiteral("recordings+artist-credits"));
    query.addQueryItem(QStringLiteral("cdstubs"), QStringLiteral("no"));
    query.addQueryItem(QStringLiteral("fmt"), QStringLiteral("json"));
    const QString id =
        step == Step::Toc ? QStringLiteral("-") : QString::fromStdString(disc_->musicBrainzId);
    QUrl url = below(options_.musicBrainzServer, QStringLiteral("/ws/2/discid/") + id);
    url.setQuery(query);
    return url;
}

void TitleLookup::send(Step step, int attempt) {
    QNetworkRequest request(urlOf(step));
    request.setHeader(QNetworkRequest::UserAgentHeader, options_.userAgent);
    request.setRawHeader("Accept",
                         step == Step::Cover ? "image/jpeg, image/png" : "application/json");
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    if (step != Step::Cover) {
        sinceLastRequest_.start();
        pauseUntilNext_ = options_.minInterval;
    }
    if (!network_) {
        // Made at the first request, not at start-up: a disc the cache names needs none.
        network_ = std::make_unique<QNetworkAccessManager>();
    }
    QNetworkReply* reply = network_->get(request);
    reply_ = reply;
    // The whole request, not only a silence, must end in time: a server that sends a byte now
    // and then is as useless as one that sends nothing.
    auto* limit = new QTimer(reply);
    limit->setSingleShot(true);
    auto timedOut = std::make_shared<bool>(false);
    connect(limit, &QTimer::timeout, reply, [reply, timedOut] {
        *timedOut = true;
        reply->abort();
    });
    limit->start(options_.timeLimit);
    const qint64 maxBytes =
        step == Step::Cover ? kMaxCoverBytes : static_cast<qint64>(kMaxAnswerBytes);
    connect(reply, &QNetworkReply::downloadProgress, reply,
            [reply, maxBytes](qint64 received, qint64) {
                if (received > maxBytes) {
                    reply->abort();
                }
            });
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, step, attempt, timedOut] { received(reply, step, attempt, *timedOut); });
}

void TitleLookup::received(QNetworkReply* reply, Step step, int attempt, bool timedOut) {
    reply->deleteLater();
    if (reply != reply_) {
        return;
    }
    reply_ = nullptr;
    if (step != Step::Cover) {
        // The pause runs from the answer, not from the asking: a request that took long to
        // reach the server must not arrive there less than the pause before the next.
        sinceLastRequest_.start();
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (timedOut) {
        fail(stepName(static_cast<int>(step)) +
             QStringLiteral(": no answer within %1 ms").arg(options_.timeLimit.count()));
        return;
    }
    if (step == Step::DiscId && status == 404) {
        request(Step::Toc, 0); // the ID is unknown: look for discs like it
        return;
    }
    if (step == Step::Toc && status == 404) {
        takeAnswer(step, QByteArrayLiteral("{\"releases\":[]}"));
        return;
    }
    if (status == 503 && step != Step::Cover && attempt < options_.retriesAfter503) {
        // The service is busy or we asked too often: pause as it says, else longer each time.
        std::chrono::milliseconds pause = options_.firstBackOff * (1 << attempt);
        bool isNumber = false;
        const int seconds = reply->rawHeader("Retry-After").trimmed().toInt(&isNumber);
        if (isNumber && seconds >= 0) {
            if (std::chrono::seconds(seconds) > kLongestRetryAfter) {
                fail(stepName(static_cast<int>(step)) + QStringLiteral(": the server is busy"));
                return;
            }
            pause = std::chrono::seconds(seconds);
        }
        pauseUntilNext_ = std::max(pause, options_.minInterval);
        request(step, attempt + 1);
        return;
    }
    if (reply->error() != QNetworkReply::NoError || status != 200) {
        const QString why =
            status != 0 ? QStringLiteral("HTTP %1").arg(status) : reply->errorString();
        fail(stepName(static_cast<int>(step)) + QStringLiteral(": ") + why);
        return;
    }
    const QByteArray body = reply->readAll();
    if (step == Step::Cover) {
        const std::uint64_t generation = generation_;
        if (!cache_.keepCover(disc_->musicBrainzId, body)) {
            fail(stepName(static_cast<int>(step)) +
                 QStringLiteral(": not a picture that can be kept"));
            return;
        }
        Q_EMIT coverFound(QString::fromStdString(disc_->musicBrainzId),
                          QUrl::fromLocalFile(*cache_.cover(disc_->musicBrainzId)));
        if (generation == generation_) {
            end();
        }
        return;
    }
    takeAnswer(step, body);
}

void TitleLookup::takeAnswer(Step step, const QByteArray& bytes) {
    const MusicBrainzAnswer answer = readMusicBrainzAnswer(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), *disc_);
    switch (answer.outcome) {
    case MusicBrainzAnswer::Outcome::Titles:
        cache_.keepAnswer(disc_->musicBrainzId, bytes);
        named(answer.titles);
        return;
    case MusicBrainzAnswer::Outcome::NoMatch:
        if (step == Step::DiscId) {
            request(Step::Toc, 0);
            return;
        }
        cache_.keepNotFound(disc_->musicBrainzId, QDateTime::currentDateTimeUtc());
        end();
        return;
    case MusicBrainzAnswer::Outcome::Malformed:
        fail(stepName(static_cast<int>(step)) + QStringLiteral(": the answer is not one"));
        return;
    }
}

void TitleLookup::named(const LookedUpTitles& titles) {
    const std::uint64_t generation = generation_;
    titles_ = titles;
    const QString id = QString::fromStdString(disc_->musicBrainzId);
    Q_EMIT titlesFound(id, titles);
    if (generation != generation_) {
        return; // the listener moved on to another disc
    }
    fetchCover();
}

void TitleLookup::fetchCover() {
    const QString id = QString::fromStdString(disc_->musicBrainzId);
    if (const std::optional<QString> kept = cache_.cover(disc_->musicBrainzId)) {
        const std::uint64_t generation = generation_;
        Q_EMIT coverFound(id, QUrl::fromLocalFile(*kept));
        if (generation == generation_) {
            end();
        }
        return;
    }
    if (!titles_->frontCover || options_.coverArtServer.isEmpty()) {
        end();
        return;
    }
    request(Step::Cover, 0);
}

void TitleLookup::fail(const QString& why) {
    std::fprintf(stderr, "tonalia: titles of disc %s: %s\n", disc_->musicBrainzId.c_str(),
                 qPrintable(why));
    end();
}

void TitleLookup::end() {
    const QString id = QString::fromStdString(disc_->musicBrainzId);
    ++generation_; // nothing more of this lookup is reported
    Q_EMIT lookupEnded(id);
}
