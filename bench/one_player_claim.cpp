// SPDX-License-Identifier: GPL-3.0-or-later
// The check for a running player that every start makes before its window: connecting to the
// session bus and taking the handover name (HandoverService), median of many rounds, on the bus
// of $DBUS_SESSION_BUS_ADDRESS (one_player.sh starts a private one); and the same check when
// the bus is not there. The program makes the bus connection anyway for its media controls; the
// check moves it before the window and adds the name's round trip.
#include "frontends/player_handover.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

double medianMs(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// One round: connect, claim, let go; the time to the claim's answer, ms.
double claimOnce(const QString& address, int round, bool& owned) {
    const QString name = QStringLiteral("claim-%1").arg(round);
    QElapsedTimer clock;
    clock.start();
    double ms = 0;
    {
        const QDBusConnection bus = QDBusConnection::connectToBus(address, name);
        if (bus.isConnected()) {
            const HandoverService service(bus);
            owned = service.ownsName();
        } else {
            owned = false;
        }
        ms = double(clock.nsecsElapsed()) / 1e6;
    }
    QDBusConnection::disconnectFromBus(name);
    return ms;
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    if (address.isEmpty()) {
        std::fprintf(stderr, "one_player_claim: no DBUS_SESSION_BUS_ADDRESS\n");
        return 1;
    }
    constexpr int kRounds = 51;
    for (const auto& [label, target] :
         {std::pair{"on the session bus      ", address},
          std::pair{"without a session bus  ", QStringLiteral("unix:path=/nonexistent/bus")}}) {
        std::vector<double> times;
        bool owned = false;
        for (int round = 0; round < kRounds; ++round) {
            times.push_back(claimOnce(target, round, owned));
        }
        std::printf("  check for a running player %s %6.2f ms (median of %d)%s\n", label,
                    medianMs(times), kRounds, owned ? ", the name owned" : "");
    }
    return 0;
}
