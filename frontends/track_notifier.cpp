// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/track_notifier.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QStringList>
#include <QVariantMap>

namespace {
const QString kAppId = QStringLiteral("org.tonalia.Tonalia");
constexpr int kServerDefaultTimeout = -1;
} // namespace

TrackNotifier::TrackNotifier(const QDBusConnection& bus, QObject* parent)
    : QObject(parent), bus_(bus) {}

QString TrackNotifier::summaryOf(const NowPlaying& now) {
    if (!now.title.isEmpty()) {
        return now.title;
    }
    return QCoreApplication::translate("TrackNotifier", "Track %1").arg(now.track);
}

QString TrackNotifier::bodyOf(const NowPlaying& now) {
    return now.performer;
}

void TrackNotifier::update(const NowPlaying& now, bool windowSeen) {
    if (!now.playing || now.track <= 0) {
        return;
    }
    const bool sameTrack = now.medium == medium_ && now.track == track_;
    // The names the look-up finds online often come after the track began: the notice that
    // said "Track N" is replaced by one that names it.
    const bool namedLate = sameTrack && awaitingNames_ && !now.title.isEmpty();
    if (sameTrack && !namedLate) {
        return;
    }
    medium_ = now.medium;
    track_ = now.track;
    awaitingNames_ = false;
    if (windowSeen || !bus_.isConnected()) {
        return;
    }
    awaitingNames_ = now.title.isEmpty();
    const Notice notice{summaryOf(now), bodyOf(now), now.cover};
    if (asking_) {
        waiting_ = notice;
    } else {
        send(notice);
    }
}

void TrackNotifier::send(const Notice& notice) {
    QVariantMap hints{{QStringLiteral("transient"), true},
                      {QStringLiteral("desktop-entry"), kAppId}};
    if (notice.cover.isLocalFile()) {
        hints.insert(QStringLiteral("image-path"), notice.cover.toString(QUrl::FullyEncoded));
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    call << QStringLiteral("Tonalia") << lastId_ << kAppId << notice.summary << notice.body
         << QStringList() << hints << kServerDefaultTimeout;
    asking_ = true;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &TrackNotifier::answered);
}

void TrackNotifier::answered(QDBusPendingCallWatcher* call) {
    call->deleteLater();
    asking_ = false;
    const QDBusMessage reply = call->reply();
    if (reply.type() == QDBusMessage::ReplyMessage && reply.signature() == QLatin1String("u")) {
        lastId_ = reply.arguments().constFirst().toUInt();
    }
    if (waiting_) {
        const Notice next = *waiting_;
        waiting_.reset();
        send(next);
    }
}
