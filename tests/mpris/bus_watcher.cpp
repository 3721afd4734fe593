// SPDX-License-Identifier: GPL-3.0-or-later
#include "mpris/bus_watcher.h"

namespace mpris_test {

bool BusWatcher::watch(QDBusConnection connection) {
    const QString path = QStringLiteral("/org/mpris/MediaPlayer2");
    return connection.connect(QString(), path, QStringLiteral("org.freedesktop.DBus.Properties"),
                              QStringLiteral("PropertiesChanged"), this,
                              SLOT(onPropertiesChanged(QString, QVariantMap, QStringList))) &&
           connection.connect(QString(), path, QStringLiteral("org.mpris.MediaPlayer2.Player"),
                              QStringLiteral("Seeked"), this, SLOT(onSeeked(qlonglong)));
}

void BusWatcher::onPropertiesChanged(const QString& interface, const QVariantMap& changed,
                                     const QStringList& invalidated) {
    QStringList names = changed.keys();
    names.sort();
    if (interface != QLatin1String("org.mpris.MediaPlayer2.Player") || !invalidated.isEmpty())
        names.prepend(QStringLiteral("unexpected: ") + interface +
                      invalidated.join(QLatin1Char(',')));
    changedNames.push_back(names);
    changedValues.push_back(changed);
}

void BusWatcher::onSeeked(qlonglong positionUs) {
    seeks.push_back(positionUs);
}

} // namespace mpris_test
