// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Stand-ins for the desktop's power and notification services, each on the connection it is given
// (one of its own to a test's private bus), answering as the real ones do.

#include "desktop/stand_in_service.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusObjectPath>

#include <QString>

#include <atomic>
#include <memory>

namespace desktop_test {

inline const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");

// The portal's request handle for the nth Inhibit (from 1) of the sender.
inline QString portalRequest(const QString& sender, int n) {
    QString escaped = sender.mid(1);
    escaped.replace(QLatin1Char('.'), QLatin1Char('_'));
    return kPortalPath + QStringLiteral("/request/") + escaped + QStringLiteral("/inhibit") +
           QString::number(n);
}

// The desktop portal: Inhibit(s window, u flags, a{sv} options) -> o request handle, released
// by org.freedesktop.portal.Request.Close on that handle. Without inhibit, a portal that lacks
// the Inhibit interface (one of the desktops whose portal has none).
inline std::unique_ptr<StandInService> standInPortal(const QDBusConnection& bus,
                                                     bool inhibit = true) {
    auto portal = std::make_unique<StandInService>(
        bus, QStringLiteral("org.freedesktop.portal.Desktop"), kPortalPath);
    if (inhibit) {
        auto count = std::make_shared<std::atomic<int>>(0);
        portal->teach(QStringLiteral("org.freedesktop.portal.Inhibit"), QStringLiteral("Inhibit"),
                      QStringLiteral("sua{sv}"), [count](const QDBusMessage& call) {
                          return call.createReply(QVariant::fromValue(
                              QDBusObjectPath(portalRequest(call.service(), ++*count))));
                      });
        portal->teach(QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Close"),
                      QString(), [](const QDBusMessage& call) { return call.createReply(); });
    }
    return portal;
}

// A service whose Inhibit hands out cookies 41, 42, ... and whose release takes one back:
// GNOME's session manager (Inhibit(s app, u xid, s reason, u flags), Uninhibit(u)) or the
// freedesktop PowerManagement service (Inhibit(s app, s reason), UnInhibit(u)).
inline std::unique_ptr<StandInService> standInCookieService(const QDBusConnection& bus,
                                                            bool gnome) {
    const QString name = gnome ? QStringLiteral("org.gnome.SessionManager")
                               : QStringLiteral("org.freedesktop.PowerManagement");
    const QString path = gnome ? QStringLiteral("/org/gnome/SessionManager")
                               : QStringLiteral("/org/freedesktop/PowerManagement/Inhibit");
    const QString interface =
        gnome ? name : QStringLiteral("org.freedesktop.PowerManagement.Inhibit");
    auto service = std::make_unique<StandInService>(bus, name, path);
    auto cookie = std::make_shared<std::atomic<uint>>(40);
    service->teach(interface, QStringLiteral("Inhibit"),
                   gnome ? QStringLiteral("susu") : QStringLiteral("ss"),
                   [cookie](const QDBusMessage& call) {
                       return call.createReply(QVariant::fromValue(uint(++*cookie)));
                   });
    service->teach(interface, gnome ? QStringLiteral("Uninhibit") : QStringLiteral("UnInhibit"),
                   QStringLiteral("u"),
                   [](const QDBusMessage& call) { return call.createReply(); });
    return service;
}

// The notification server: Notify(s app_name, u replaces_id, s app_icon, s summary, s body,
// as actions, a{sv} hints, i expire_timeout) -> u id; a new id (from 7) unless it replaces one.
inline std::unique_ptr<StandInService> standInNotifications(const QDBusConnection& bus) {
    auto server =
        std::make_unique<StandInService>(bus, QStringLiteral("org.freedesktop.Notifications"),
                                         QStringLiteral("/org/freedesktop/Notifications"));
    auto next = std::make_shared<std::atomic<uint>>(7);
    server->teach(QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"),
                  QStringLiteral("susssasa{sv}i"), [next](const QDBusMessage& call) {
                      const uint replaces = call.arguments().at(1).toUInt();
                      return call.createReply(
                          QVariant::fromValue(replaces != 0 ? replaces : uint((*next)++)));
                  });
    return server;
}

} // namespace desktop_test
