// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Looking up a disc's titles on the MusicBrainz web service, and its front cover on the Cover
// Art Archive: a thin layer of Qt Network over the answer reader (musicbrainz_answer.h) and the
// cache (title_cache.h). Lives on the user-interface thread and never blocks it: every request
// is asynchronous on that thread's event loop, and lookUp() returns at once.
//
// A disc load asks, in order, only what the cache cannot answer:
//   1. GET <MusicBrainzServer>/ws/2/discid/<id>?inc=recordings+artist-credits&cdstubs=no&fmt=json
//   2. on 404 (the ID is unknown), the fuzzy lookup by table of contents:
//      GET <MusicBrainzServer>/ws/2/discid/-?toc=<first+last+leadout+offsets>
//          &inc=recordings+artist-credits&cdstubs=no&fmt=json
//   3. when the chosen release has a front cover (and covers are on):
//      GET <CoverArtServer>/release/<release MBID>/front-250
// The service's rules are kept: the User-Agent names the program, its version and a contact;
// at most one request a second to the MusicBrainz server (for this object's life, across
// discs), a redirect being one more request; a 503 is asked again after a pause (its
// Retry-After in seconds or as a date, at most a minute, else growing), at most twice; a
// Retry-After that cannot be read or asks for more than a minute ends the lookup of that disc.
// At most 5 redirects are followed for one request, each to an http or https address (never
// from https to http). Each request has a time limit. A failure (no network, refused, too slow,
// an HTTP error, too many redirects, an answer too big, cut short or not one, a cache that
// cannot be written) gives one line on stderr saying what happened; nothing is thrown.
//
// Wiring (the core): when a disc is loaded, call lookUp(player.discSectors()); when titlesFound
// arrives for the disc still loaded, show mergeTitles(player.discText(), titles.text) (CD-Text
// wins); when coverFound arrives, pass its URL as mpris:artUrl. On eject or a disc change call
// lookUp() again or cancel().

#include "platform/media/disc_sectors.h"
#include "platform/titles/disc_id.h"
#include "platform/titles/looked_up_titles.h"
#include "platform/titles/title_cache.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;
struct TitleLookupSettings;

// "Tonalia/<version> ( <contact> )", as the service asks a program to name itself.
QByteArray titleLookupUserAgent();

class TitleLookup : public QObject {
    Q_OBJECT
public:
    struct Options {
        QUrl musicBrainzServer = QUrl(QStringLiteral("https://musicbrainz.org"));
        QUrl coverArtServer = QUrl(QStringLiteral("https://coverartarchive.org")); // empty: none
        QString cacheFolder = TitleCache::defaultFolder();
        std::chrono::milliseconds timeLimit{5000};    // for each request, start to end
        std::chrono::milliseconds minInterval{1000};  // between two MusicBrainz requests
        std::chrono::milliseconds firstBackOff{2000}; // after a 503 without Retry-After
        int retriesAfter503 = 2;
        QByteArray userAgent = titleLookupUserAgent();
    };
    // Options from the settings (the servers); the rest as above.
    static Options optionsFrom(const TitleLookupSettings& settings);

    explicit TitleLookup(Options options, QObject* parent = nullptr);
    ~TitleLookup() override;

    // Starts looking up the disc with this table of contents, dropping any lookup in progress
    // (its answers are no longer reported). A disc without an identity (no audio tracks, no
    // disc) only ends that lookup, with no signal. Returns at once; the cache is read from the
    // event loop.
    void lookUp(const DiscSectors& disc);
    // Drops the lookup in progress, if any.
    void cancel();

    // The identity of the disc last given to lookUp(); empty when it had none.
    const std::optional<DiscIdentity>& disc() const { return disc_; }

Q_SIGNALS:
    // The disc's names, from the cache or the service. At most once per lookUp().
    void titlesFound(const QString& discId, const LookedUpTitles& titles);
    // The front cover kept as a file: a file:// URL for mpris:artUrl. After titlesFound.
    void coverFound(const QString& discId, const QUrl& fileUrl);
    // The lookup of this disc is over, with or without titles and cover (not after cancel()
    // or a newer lookUp()).
    void lookupEnded(const QString& discId);

public:
    // The most redirects followed for one request.
    static constexpr int kMostRedirects = 5;

private:
    enum class Step { DiscId, Toc, Cover };
    // One request: what it asks, how often it was asked after a 503, where a redirect sent it.
    struct Ask {
        Step step;
        int attempt = 0;
        QUrl url;
        int redirects = 0;
    };
    // How a reply was cut off by us.
    enum class Cut { None, TimedOut, TooBig };
    void start(std::uint64_t generation);
    void request(Step step);
    void request(const Ask& ask);
    void send(const Ask& ask);
    void received(QNetworkReply* reply, const Ask& ask, Cut cut);
    bool followRedirect(QNetworkReply* reply, const Ask& ask);
    bool retryWhenBusy(QNetworkReply* reply, const Ask& ask);
    void takeAnswer(Step step, const QByteArray& bytes);
    void keepCover(const QByteArray& bytes);
    void named(const LookedUpTitles& titles);
    void fetchCover();
    void fail(Step step, const QString& why);
    // A failure that does not end the lookup (the titles were found, the cache could not keep
    // them).
    void tell(Step step, const QString& why) const;
    void end();
    QUrl urlOf(Step step) const;

    Options options_;
    TitleCache cache_;
    std::unique_ptr<QNetworkAccessManager> network_;
    std::optional<DiscIdentity> disc_;
    std::optional<LookedUpTitles> titles_;
    std::uint64_t generation_ = 0; // bumped by lookUp() and cancel(); stale callbacks check it
    QNetworkReply* reply_ = nullptr;
    QElapsedTimer sinceLastRequest_; // the MusicBrainz server's, invalid before the first
    std::chrono::milliseconds pauseUntilNext_{0};
};
