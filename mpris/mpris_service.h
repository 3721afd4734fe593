// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Puts the player on the session bus for the desktop's media keys and media widgets (MPRIS 2).
//
// The owner keeps a MediaControl for the player and calls refresh() whenever the player was
// updated (after every command and every tick); refresh() announces what changed since the last
// call (PropertiesChanged) and a jump of the position (Seeked). Without a session bus the service
// registers nothing and does nothing else.

#include "mpris/media_control.h"

#include <QDBusConnection>
#include <QElapsedTimer>
#include <QObject>
#include <QString>

namespace mpris {

class PlayerAdaptor;

class MprisService : public QObject {
    Q_OBJECT

public:
    // On the user's session bus, when there is one.
    explicit MprisService(MediaControl& control, QObject* parent = nullptr);
    // On the given bus connection; a connection that is not connected registers nothing.
    MprisService(MediaControl& control, const QDBusConnection& bus, QObject* parent = nullptr);
    ~MprisService() override;

    bool isRegistered() const { return registered_; }
    // The bus name it holds: the usual one, or one with this process's id when another player of
    // ours holds the usual one already. Empty when not registered.
    QString busName() const { return registered_ ? busName_ : QString(); }

    static QString objectPath();

public Q_SLOTS:
    void refresh();

private:
    struct Published {
        PlaybackStatus status = PlaybackStatus::Stopped;
        Abilities abilities;
        TrackMetadata track;
        double volume = 0.0;
        std::int64_t positionUs = 0;
    };

    Published readControl() const;
    void announceChanges(const Published& now);
    bool positionJumped(const Published& now) const;
    void registerOnBus();

    MediaControl& control_;
    QDBusConnection bus_;
    PlayerAdaptor* player_ = nullptr;
    Published published_;
    QElapsedTimer sincePublished_;
    QString busName_;
    bool registered_ = false;
};

} // namespace mpris
