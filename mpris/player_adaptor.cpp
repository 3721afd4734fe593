// SPDX-License-Identifier: GPL-3.0-or-later
#include "mpris/player_adaptor.h"

#include "mpris/metadata_map.h"

#include <QUrl>

#include <algorithm>
#include <cmath>
#include <limits>

namespace mpris {

PlayerAdaptor::PlayerAdaptor(QObject* service, MediaControl& control)
    : QDBusAbstractAdaptor(service), control_(control) {}

QString PlayerAdaptor::playbackStatus() const {
    return playbackStatusName(control_.playbackStatus());
}

// Next on the last track goes back to the first: the disc is a playlist that loops. The property
// is read-only, as the interface's introspection says.
QString PlayerAdaptor::loopStatus() const {
    return QStringLiteral("Playlist");
}

// Only the normal speed exists. A rate of 0 asks for a pause; every other rate is ignored.
void PlayerAdaptor::setRate(double rate) {
    if (rate == 0.0)
        Pause();
}

QVariantMap PlayerAdaptor::metadata() const {
    return metadataMap(control_.currentTrack());
}

double PlayerAdaptor::volume() const {
    return control_.volume();
}

// A volume that is not a number is no volume at all: ignored.
void PlayerAdaptor::setVolume(double volume) {
    if (std::isnan(volume))
        return;
    control_.setVolume(std::clamp(volume, 0.0, 1.0));
}

qlonglong PlayerAdaptor::position() const {
    return control_.positionUs();
}

void PlayerAdaptor::PlayPause() {
    const Abilities can = control_.abilities();
    if (control_.playbackStatus() == PlaybackStatus::Playing ? can.canPause : can.canPlay)
        control_.playPause();
}

void PlayerAdaptor::Play() {
    if (control_.playbackStatus() != PlaybackStatus::Playing && control_.abilities().canPlay)
        control_.play();
}

void PlayerAdaptor::Pause() {
    if (control_.playbackStatus() == PlaybackStatus::Playing && control_.abilities().canPause)
        control_.pause();
}

// Forwarded whatever the status, as the stop button is: it also takes a paused disc back to the
// start of its track, and a device may tell paused and stopped apart or not.
void PlayerAdaptor::Stop() {
    if (control_.abilities().canStop)
        control_.stop();
}

void PlayerAdaptor::Next() {
    if (control_.abilities().canGoNext)
        control_.next();
}

void PlayerAdaptor::Previous() {
    if (control_.abilities().canGoPrevious)
        control_.previous();
}

// Relative to the position now: before the start goes to the start, past the end to the next
// track, as the interface asks. The sum saturates, so the largest offsets act like any other.
void PlayerAdaptor::Seek(qlonglong offsetUs) {
    if (!control_.abilities().canSeek)
        return;
    const TrackMetadata track = control_.currentTrack();
    if (track.number <= 0)
        return;
    qlonglong target = 0;
    if (__builtin_add_overflow(control_.positionUs(), offsetUs, &target))
        target = offsetUs > 0 ? std::numeric_limits<qlonglong>::max() : 0;
    if (target >= track.lengthUs) {
        Next();
        return;
    }
    control_.setPositionUs(std::max<qlonglong>(target, 0));
}

// A request meant for another track than the current one is stale, and so is one outside the
// track: both are ignored.
void PlayerAdaptor::SetPosition(const QDBusObjectPath& trackId, qlonglong positionUs) {
    if (!control_.abilities().canSeek)
        return;
    const TrackMetadata track = control_.currentTrack();
    if (track.number <= 0 || trackId != trackIdPath(track))
        return;
    if (positionUs < 0 || positionUs >= track.lengthUs)
        return;
    control_.setPositionUs(positionUs);
}

// Only local files open; any other scheme, or a file on another host, is not ours to fetch.
void PlayerAdaptor::OpenUri(const QString& uri) {
    const QUrl url(uri);
    if (!url.isValid() || url.scheme() != QLatin1String("file"))
        return;
    if (!url.host().isEmpty() && url.host() != QLatin1String("localhost"))
        return;
    // The name's bytes as the URL encodes them: the fully encoded path is plain ASCII, with a
    // byte that is not UTF-8 (a Latin-1 name) still as %XX, where a decoded QString would have
    // lost it.
    const QByteArray fileName =
        QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    // A NUL would end the name early and open another file than the one named.
    if (fileName.isEmpty() || fileName.contains('\0'))
        return;
    control_.openFile(fileName);
}

} // namespace mpris
