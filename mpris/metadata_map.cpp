// SPDX-License-Identifier: GPL-3.0-or-later
#include "mpris/metadata_map.h"

#include <QStringList>

namespace mpris {

QDBusObjectPath trackIdPath(const TrackMetadata& track) {
    if (track.number <= 0)
        return QDBusObjectPath(QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack"));
    // The same track number on another disc or file is another track to a client.
    return QDBusObjectPath(
        QStringLiteral("/org/tonalia/medium/%1/track/%2").arg(track.medium).arg(track.number));
}

QVariantMap metadataMap(const TrackMetadata& track) {
    QVariantMap map;
    map.insert(QStringLiteral("mpris:trackid"), QVariant::fromValue(trackIdPath(track)));
    if (track.number <= 0)
        return map;
    if (track.lengthUs > 0) // a length not yet known is left out rather than shown as 0:00
        map.insert(QStringLiteral("mpris:length"), qlonglong(track.lengthUs));
    map.insert(QStringLiteral("xesam:trackNumber"), track.number);
    if (!track.title.isEmpty())
        map.insert(QStringLiteral("xesam:title"), track.title);
    // The artist is a list on the bus, since a track may have several.
    if (!track.artist.isEmpty())
        map.insert(QStringLiteral("xesam:artist"), QStringList{track.artist});
    if (!track.album.isEmpty())
        map.insert(QStringLiteral("xesam:album"), track.album);
    if (!track.url.isEmpty())
        map.insert(QStringLiteral("xesam:url"), track.url.toString(QUrl::FullyEncoded));
    if (!track.artUrl.isEmpty())
        map.insert(QStringLiteral("mpris:artUrl"), track.artUrl.toString(QUrl::FullyEncoded));
    return map;
}

QString playbackStatusName(PlaybackStatus status) {
    switch (status) {
    case PlaybackStatus::Playing:
        return QStringLiteral("Playing");
    case PlaybackStatus::Paused:
        return QStringLiteral("Paused");
    case PlaybackStatus::Stopped:
        break;
    }
    return QStringLiteral("Stopped");
}

} // namespace mpris
