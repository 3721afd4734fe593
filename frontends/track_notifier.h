// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tells the desktop, with a notification (org.freedesktop.Notifications), that a new track has
// started while the player's window is not seen: minimised, hidden or behind another window.
// Each notification replaces the one before and is transient, so the desktop's history keeps
// none of them. Calls on the bus are asynchronous; without a bus or a notification server
// nothing is shown and nothing is said.

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <optional>

class QDBusPendingCallWatcher;

// What plays now, as a notification names it.
struct NowPlaying {
    bool playing = false;
    // Which medium (each disc or file put in counts on) and which of its tracks, from 1; 0 none.
    std::uint32_t medium = 0;
    int track = 0;
    QString title;     // empty when nothing names the track
    QString performer; // empty when nothing names one
    QUrl cover;        // a local picture of the disc's cover, or empty
};

class TrackNotifier : public QObject {
public:
    explicit TrackNotifier(const QDBusConnection& bus, QObject* parent = nullptr);
    TrackNotifier(const TrackNotifier&) = delete;
    TrackNotifier& operator=(const TrackNotifier&) = delete;

    // Told after every change of the player: a track that has begun to play since the last call
    // (another track, or the same number on another medium) is announced unless the window is
    // seen. Pausing, resuming and seeking within the track announce nothing; names that arrive
    // for a track announced without any replace its notice.
    void update(const NowPlaying& now, bool windowSeen);

    // The summary and body a notification of this track shows.
    static QString summaryOf(const NowPlaying& now);
    static QString bodyOf(const NowPlaying& now);

private:
    struct Notice {
        QString summary;
        QString body;
        QUrl cover;
    };
    void send(const Notice& notice);
    void answered(QDBusPendingCallWatcher* call);

    QDBusConnection bus_;
    // The track last seen playing.
    std::uint32_t medium_ = 0;
    int track_ = 0;
    // Whether the notice of that track named nothing, so that names found later replace it.
    bool awaitingNames_ = false;
    // The server's id of the last notification, which the next replaces.
    uint lastId_ = 0;
    bool asking_ = false;
    // A notice that waits for the answer to the one before, so that it can replace it.
    std::optional<Notice> waiting_;
};
