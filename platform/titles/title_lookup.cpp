// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/titles/title_lookup.h"

#include "platform/locale/our_text.h"
#include "platform/threads/ui_thread.h"
#include "platform/titles/cover_picture.h"
#include "platform/titles/musicbrainz_answer.h"
#include "platform/titles/retry_after.h"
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

constexpr const char* kContext = "TitleLookup";

// A reason of ours in the user's language (its placeholders are filled by the caller).
QString reason(const char* english) {
    return ourText(kContext, english);
}

// The longest pause a 503's Retry-After may ask for that is waited out; a longer one ends the
// lookup (the disc plays with numbers meanwhile).
constexpr std::chrono::seconds kLongestRetryAfter{60};

// The most that is read of a cover or an answer.
qint64 maxBytesOf(bool cover) {
    return cover ? static_cast<qint64>(kMaxCoverBytes) : static_cast<qint64>(kMaxAnswerBytes);
}

QString tooBig(bool cover) {
    //: %1 is a number of megabytes
    return reason(QT_TRANSLATE_NOOP("TitleLookup",
                                    "the answer is larger than %1 MB, the most that is read"))
        .arg(maxBytesOf(cover) / (1024 * 1024));
}

// Whether a reply is still under way and has met no error, so that it may be aborted: Qt warns
// on stderr when a reply that already failed is aborted (its error would be set twice).
bool abortable(const QNetworkReply* reply) {
    return reply->isRunning() && reply->error() == QNetworkReply::NoError;
}

// The step of a lookup that failed, as its line on stderr names it.
QString stepName(int step) {
    static const char* const kNames[] = {
        QT_TRANSLATE_NOOP("TitleLookup", "disc ID lookup"),
        QT_TRANSLATE_NOOP("TitleLookup", "table of contents lookup"),
        QT_TRANSLATE_NOOP("TitleLookup", "cover art"),
    };
    return reason(kNames[step]);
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
        if (abortable(reply)) {
            reply->abort();
        }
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
    request(Step::DiscId);
}

void TitleLookup::request(Step step) {
    request(Ask{step, 0, urlOf(step), 0});
}

void TitleLookup::request(const Ask& ask) {
    std::chrono::milliseconds wait{0};
    if (ask.step != Step::Cover && sinceLastRequest_.isValid()) {
        const auto gap = std::max(options_.minInterval, pauseUntilNext_);
        wait = gap - std::chrono::milliseconds(sinceLastRequest_.elapsed());
    }
    const std::uint64_t generation = generation_;
    if (wait <= std::chrono::milliseconds(0)) {
        QTimer::singleShot(0, this, [this, ask, generation] {
            if (generation == generation_) {
                send(ask);
            }
        });
        return;
    }
    // A precise timer, and the pause checked again when it fires: a coarse one may fire early.
    QTimer::singleShot(wait, Qt::PreciseTimer, this, [this, ask, generation] {
        if (generation == generation_) {
            request(ask);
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

void TitleLookup::send(const Ask& ask) {
    QNetworkRequest request(ask.url);
    request.setHeader(QNetworkRequest::UserAgentHeader, options_.userAgent);
    request.setRawHeader("Accept",
                         ask.step == Step::Cover ? "image/jpeg, image/png" : "application/json");
    // Redirects are followed here, one request each, so that they keep the service's pace and
    // their number is bounded.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    if (ask.step != Step::Cover) {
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
    auto cut = std::make_shared<Cut>(Cut::None);
    connect(limit, &QTimer::timeout, reply, [reply, cut] {
        if (*cut == Cut::None && abortable(reply)) {
            *cut = Cut::TimedOut; // before abort(), which finishes the reply at once
            reply->abort();
        }
    });
    limit->start(options_.timeLimit);
    const qint64 maxBytes = maxBytesOf(ask.step == Step::Cover);
    connect(reply, &QNetworkReply::downloadProgress, reply,
            [reply, maxBytes, cut](qint64 received, qint64 total) {
                if ((received > maxBytes || total > maxBytes) && *cut == Cut::None &&
                    abortable(reply)) {
                    *cut = Cut::TooBig;
                    reply->abort();
                }
            });
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, ask, cut] { received(reply, ask, *cut); });
}

void TitleLookup::received(QNetworkReply* reply, const Ask& ask, Cut cut) {
    reply->deleteLater();
    if (reply != reply_) {
        return;
    }
    reply_ = nullptr;
    const Step step = ask.step;
    if (step != Step::Cover) {
        // The pause runs from the answer, not from the asking: a request that took long to
        // reach the server must not arrive there less than the pause before the next.
        sinceLastRequest_.start();
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (cut == Cut::TimedOut) {
        //: %1 is the time limit in milliseconds
        fail(step, reason(QT_TRANSLATE_NOOP("TitleLookup", "no answer within %1 ms"))
                       .arg(options_.timeLimit.count()));
        return;
    }
    if (cut == Cut::TooBig) {
        fail(step, tooBig(step == Step::Cover));
        return;
    }
    if (status >= 300 && status < 400 && followRedirect(reply, ask)) {
        return;
    }
    if (step == Step::DiscId && status == 404) {
        request(Step::Toc); // the ID is unknown: look for discs like it
        return;
    }
    if (step == Step::Toc && status == 404) {
        takeAnswer(step, QByteArrayLiteral("{\"releases\":[]}"));
        return;
    }
    if (status == 503 && step != Step::Cover && retryWhenBusy(reply, ask)) {
        return;
    }
    if (status != 0 && status != 200) {
        //: %1 is the HTTP status code, such as 500
        fail(step,
             reason(QT_TRANSLATE_NOOP("TitleLookup", "the server answered HTTP %1")).arg(status));
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (status == 200 && length.isValid()) {
            //: %1 is the number of bytes that came, %2 the number the server announced
            fail(step, reason(QT_TRANSLATE_NOOP("TitleLookup",
                                                "the answer was cut short (%1 of %2 bytes came)"))
                           .arg(reply->bytesAvailable())
                           .arg(length.toLongLong()));
        } else {
            fail(step, reply->errorString());
        }
        return;
    }
    const QByteArray body = reply->readAll();
    if (body.size() > maxBytesOf(step == Step::Cover)) {
        fail(step, tooBig(step == Step::Cover));
        return;
    }
    if (step == Step::Cover) {
        keepCover(body);
        return;
    }
    takeAnswer(step, body);
}

// Follows a redirect as one more request; false when the reply is not one (no Location).
bool TitleLookup::followRedirect(QNetworkReply* reply, const Ask& ask) {
    const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (target.isEmpty()) {
        return false;
    }
    const QUrl next = ask.url.resolved(target);
    const QString scheme = next.scheme();
    if ((scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        next.host().isEmpty()) {
        fail(ask.step, reason(QT_TRANSLATE_NOOP(
                           "TitleLookup", "redirected to an address that is not http or https")));
        return true;
    }
    if (ask.url.scheme() == QLatin1String("https") && scheme == QLatin1String("http")) {
        fail(ask.step,
             reason(QT_TRANSLATE_NOOP("TitleLookup", "redirected from https to plain http")));
        return true;
    }
    if (ask.redirects >= kMostRedirects) {
        //: %1 is the most redirects that are followed (5)
        fail(ask.step, reason(QT_TRANSLATE_NOOP("TitleLookup",
                                                "redirected more than %1 times, perhaps in a loop"))
                           .arg(kMostRedirects));
        return true;
    }
    request(Ask{ask.step, ask.attempt, next, ask.redirects + 1});
    return true;
}

// A 503: the service is busy or was asked too often. Asks again after the pause it names, else
// longer each time; true when the lookup went on or ended here.
bool TitleLookup::retryWhenBusy(QNetworkReply* reply, const Ask& ask) {
    if (ask.attempt >= options_.retriesAfter503) {
        return false;
    }
    std::chrono::milliseconds pause = options_.firstBackOff * (1 << ask.attempt);
    if (reply->hasRawHeader("Retry-After")) {
        const std::optional<std::chrono::seconds> asked =
            retryAfterPause(reply->rawHeader("Retry-After"), reply->rawHeader("Date"),
                            QDateTime::currentDateTimeUtc());
        if (!asked) {
            //: Retry-After is the name of an HTTP header
            fail(ask.step,
                 reason(QT_TRANSLATE_NOOP(
                     "TitleLookup", "the server is busy and its Retry-After cannot be read")));
            return true;
        }
        if (*asked > kLongestRetryAfter) {
            //: %1 is a number of seconds
            fail(ask.step,
                 reason(QT_TRANSLATE_NOOP("TitleLookup",
                                          "the server is busy for %1 s, longer than a minute"))
                     .arg(asked->count()));
            return true;
        }
        pause = *asked;
    }
    pauseUntilNext_ = std::max(pause, options_.minInterval);
    request(Ask{ask.step, ask.attempt + 1, ask.url, ask.redirects});
    return true;
}

void TitleLookup::keepCover(const QByteArray& bytes) {
    const std::optional<CoverKind> kind = coverPictureKind(bytes);
    if (!kind) {
        //: %1 is the most pixels a cover may have on each side
        fail(Step::Cover,
             reason(QT_TRANSLATE_NOOP("TitleLookup",
                                      "not a JPEG or PNG picture of at most %1 x %1 pixels"))
                 .arg(kMaxCoverSide));
        return;
    }
    if (!cache_.keepCover(disc_->musicBrainzId, bytes, *kind)) {
        //: %1 is the folder of the cache
        fail(Step::Cover,
             reason(QT_TRANSLATE_NOOP("TitleLookup", "the picture cannot be written to %1"))
                 .arg(cache_.folder()));
        return;
    }
    const std::uint64_t generation = generation_;
    Q_EMIT coverFound(QString::fromStdString(disc_->musicBrainzId),
                      QUrl::fromLocalFile(*cache_.cover(disc_->musicBrainzId)));
    if (generation == generation_) {
        end();
    }
}

void TitleLookup::takeAnswer(Step step, const QByteArray& bytes) {
    const MusicBrainzAnswer answer = readMusicBrainzAnswer(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), *disc_);
    switch (answer.outcome) {
    case MusicBrainzAnswer::Outcome::Titles:
        if (!cache_.keepAnswer(disc_->musicBrainzId, bytes)) {
            //: %1 is the folder of the cache
            tell(step,
                 reason(QT_TRANSLATE_NOOP("TitleLookup", "the answer cannot be written to %1"))
                     .arg(cache_.folder()));
        }
        named(answer.titles);
        return;
    case MusicBrainzAnswer::Outcome::NoMatch:
        if (step == Step::DiscId) {
            request(Step::Toc);
            return;
        }
        if (!cache_.keepNotFound(disc_->musicBrainzId, QDateTime::currentDateTimeUtc())) {
            //: %1 is the folder of the cache
            tell(step, reason(QT_TRANSLATE_NOOP("TitleLookup",
                                                "that the disc is unknown cannot be written to %1"))
                           .arg(cache_.folder()));
        }
        end();
        return;
    case MusicBrainzAnswer::Outcome::Malformed:
        fail(step,
             reason(QT_TRANSLATE_NOOP("TitleLookup", "the answer is not the service's JSON")));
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
    if (options_.coverArtServer.isEmpty()) {
        end(); // covers are off: none is asked for, none kept before is shown
        return;
    }
    const QString id = QString::fromStdString(disc_->musicBrainzId);
    if (const std::optional<QString> kept = cache_.cover(disc_->musicBrainzId)) {
        const std::uint64_t generation = generation_;
        Q_EMIT coverFound(id, QUrl::fromLocalFile(*kept));
        if (generation == generation_) {
            end();
        }
        return;
    }
    if (!titles_->frontCover) {
        end();
        return;
    }
    request(Step::Cover);
}

void TitleLookup::tell(Step step, const QString& why) const {
    //: %1 is the disc's MusicBrainz ID, %2 the step that failed (such as "disc ID lookup"), %3
    //: what happened
    const std::string line = ourText(
        kContext, QT_TRANSLATE_NOOP("TitleLookup", "titles of disc %1: %2: %3"),
        {disc_->musicBrainzId, stepName(static_cast<int>(step)).toStdString(), why.toStdString()});
    std::fprintf(stderr, "tonalia: %s\n", line.c_str());
}

void TitleLookup::fail(Step step, const QString& why) {
    tell(step, why);
    end();
}

void TitleLookup::end() {
    const QString id = QString::fromStdString(disc_->musicBrainzId);
    ++generation_; // nothing more of this lookup is reported
    Q_EMIT lookupEnded(id);
}
