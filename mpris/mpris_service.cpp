// SPDX-License-Identifier: GPL-3.0-or-later
#include "mpris/mpris_service.h"

#include "mpris/metadata_map.h"
#include "mpris/player_adaptor.h"
#include "mpris/root_adaptor.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>

#include <cstdlib>

namespace mpris {

namespace {

const QString kBusName = QStringLiteral("org.mpris.MediaPlayer2.tonalia");
const QString kPlayerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");

// How far the position may stray from what playing alone explains before it counts as a seek:
// above the jitter of reading a device's position, below the shortest rewind step of a second.
constexpr std::int64_t kSeekToleranceUs = 750'000;

} // namespace

QString MprisService::objectPath() {
    return QStringLiteral("/org/mpris/MediaPlayer2");
}

MprisService::MprisService(MediaControl& control, QObject* parent)
    : MprisService(control, QDBusConnection::sessionBus(), parent) {}

MprisService::MprisService(MediaControl& control, const QDBusConnection& bus, QObject* parent)
    : QObject(parent), control_(control), bus_(bus) {
    new RootAdaptor(this, control_);
    player_ = new PlayerAdaptor(this, control_);
    published_ = readControl();
    sincePublished_.start();
    registerOnBus();
}

MprisService::~MprisService() {
    if (!registered_)
        return;
    bus_.unregisterService(busName_);
    bus_.unregisterObject(objectPath());
}

void MprisService::registerOnBus() {
    if (!bus_.isConnected())
        return;
    if (!bus_.registerObject(objectPath(), this, QDBusConnection::ExportAdaptors))
        return;
    // A second copy of the player takes a name of its own rather than failing.
    busName_ = kBusName;
    if (!bus_.registerService(busName_)) {
        busName_ = kBusName + QStringLiteral(".instance%1").arg(QCoreApplication::applicationPid());
        if (!bus_.registerService(busName_)) {
            bus_.unregisterObject(objectPath());
            return;
        }
    }
    registered_ = true;
}

MprisService::Published MprisService::readControl() const {
    Published state;
    state.status = control_.playbackStatus();
    state.abilities = control_.abilities();
    state.track = control_.currentTrack();
    state.volume = control_.volume();
    state.positionUs = control_.positionUs();
    return state;
}

void MprisService::refresh() {
    const Published now = readControl();
    if (registered_) {
        announceChanges(now);
        if (positionJumped(now))
            Q_EMIT player_->Seeked(now.positionUs);
    }
    published_ = now;
    sincePublished_.restart();
}

// One PropertiesChanged for all that changed; the position is never in it, as clients are to
// work it out from the rate and the Seeked signal.
void MprisService::announceChanges(const Published& now) {
    QVariantMap changed;
    if (now.status != published_.status)
        changed.insert(QStringLiteral("PlaybackStatus"), playbackStatusName(now.status));
    if (!(now.track == published_.track))
        changed.insert(QStringLiteral("Metadata"), metadataMap(now.track));
    if (now.volume != published_.volume)
        changed.insert(QStringLiteral("Volume"), now.volume);
    const Abilities& was = published_.abilities;
    const Abilities& is = now.abilities;
    const struct {
        const char* name;
        bool before, after;
    } flags[] = {{"CanPlay", was.canPlay, is.canPlay},
                 {"CanPause", was.canPause, is.canPause},
                 {"CanSeek", was.canSeek, is.canSeek},
                 {"CanGoNext", was.canGoNext, is.canGoNext},
                 {"CanGoPrevious", was.canGoPrevious, is.canGoPrevious}};
    for (const auto& flag : flags)
        if (flag.before != flag.after)
            changed.insert(QString::fromLatin1(flag.name), flag.after);
    if (changed.isEmpty())
        return;
    QDBusMessage signal =
        QDBusMessage::createSignal(objectPath(), QStringLiteral("org.freedesktop.DBus.Properties"),
                                   QStringLiteral("PropertiesChanged"));
    signal << kPlayerInterface << changed << QStringList();
    bus_.send(signal);
}

// Within one track, playing moves the position forward by at most the time since the last
// refresh; anything outside that (with some slack) was a seek. A new track starts afresh.
bool MprisService::positionJumped(const Published& now) const {
    if (now.track.number <= 0 || now.track.number != published_.track.number ||
        now.track.url != published_.track.url)
        return false;
    const bool moving =
        now.status == PlaybackStatus::Playing || published_.status == PlaybackStatus::Playing;
    const std::int64_t played = moving ? sincePublished_.nsecsElapsed() / 1000 : 0;
    const std::int64_t earliest = published_.positionUs - kSeekToleranceUs;
    const std::int64_t latest = published_.positionUs + played + kSeekToleranceUs;
    return now.positionUs < earliest || now.positionUs > latest;
}

} // namespace mpris
