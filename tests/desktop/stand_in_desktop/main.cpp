// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's portal and notification server for the scripts that run the real program on a
// private session bus: answers as the tests' stand-ins do, and prints each call it receives as
// one line ("Inhibit 4", "Close", "Notify <replaces_id> <summary> | <body>") on stdout.
#include "desktop/desktop_bus.h"

#include <QCoreApplication>
#include <QDBusConnection>

#include <cstdio>
#include <mutex>

namespace {

std::mutex printing;

void print(const desktop_test::ReceivedCall& call) {
    QString line = call.member;
    if (call.member == QLatin1String("Inhibit") && call.args.size() >= 2) {
        line += QLatin1Char(' ') + call.args[1].toString();
    } else if (call.member == QLatin1String("Notify") && call.args.size() >= 5) {
        line += QStringLiteral(" %1 %2 | %3")
                    .arg(call.args[1].toUInt())
                    .arg(call.args[3].toString(), call.args[4].toString());
    }
    const std::lock_guard hold(printing);
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "stand_in_desktop: no session bus\n");
        return 1;
    }
    const auto portal = desktop_test::standInPortal(bus);
    const auto notifications = desktop_test::standInNotifications(bus);
    if (!portal->registered() || !notifications->registered()) {
        std::fprintf(stderr, "stand_in_desktop: the names are taken\n");
        return 1;
    }
    portal->onEachCall(print);
    notifications->onEachCall(print);
    return app.exec();
}
