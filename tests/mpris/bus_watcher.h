// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Listens on the bus, as a desktop's media widget does, for what the player announces.

#include <QDBusConnection>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <vector>

namespace mpris_test {

class BusWatcher : public QObject {
    Q_OBJECT

public:
    // Subscribes on the connection to the player object's PropertiesChanged and Seeked; false when
    // the bus refused.
    bool watch(QDBusConnection connection);

    std::vector<QStringList> changedNames; // the names of each PropertiesChanged, sorted
    std::vector<QVariantMap> changedValues;
    std::vector<qlonglong> seeks;

public Q_SLOTS:
    void onPropertiesChanged(const QString& interface, const QVariantMap& changed,
                             const QStringList& invalidated);
    void onSeeked(qlonglong positionUs);
};

} // namespace mpris_test
