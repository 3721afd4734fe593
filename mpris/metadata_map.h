// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop's view of a track: its object path and its MPRIS metadata map.

#include "mpris/media_control.h"

#include <QDBusObjectPath>
#include <QString>
#include <QVariantMap>

namespace mpris {

// The object path that names a track for SetPosition; a fixed "no track" path when there is none.
QDBusObjectPath trackIdPath(const TrackMetadata& track);

// mpris:trackid always; the rest only for a real track, and each only when known.
QVariantMap metadataMap(const TrackMetadata& track);

// "Playing", "Paused" or "Stopped".
QString playbackStatusName(PlaybackStatus status);

} // namespace mpris
