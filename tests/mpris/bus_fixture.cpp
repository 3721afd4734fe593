// SPDX-License-Identifier: GPL-3.0-or-later
#include "mpris/bus_fixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QTimer>

namespace mpris_test {

bool spinUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    QElapsedTimer clock;
    clock.start();
    QTimer wake; // so a condition that no event announces is still looked at
    wake.start(10);
    while (!done()) {
        if (clock.hasExpired(limit.count()))
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

PrivateBus::PrivateBus() {
    daemon_.start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--session"), QStringLiteral("--nofork"),
                   QStringLiteral("--print-address")});
    QString printed;
    spinUntil([&] {
        printed += QString::fromUtf8(daemon_.readAllStandardOutput());
        return printed.contains(QLatin1Char('\n')) || daemon_.state() == QProcess::NotRunning;
    });
    address_ = printed.section(QLatin1Char('\n'), 0, 0).trimmed();
}

PrivateBus::~PrivateBus() {
    for (const QString& name : connections_)
        QDBusConnection::disconnectFromBus(name);
    daemon_.terminate();
    if (!daemon_.waitForFinished(30000))
        daemon_.kill();
}

QDBusConnection PrivateBus::connect(const QString& name) {
    static int serial = 0;
    const QString unique = QStringLiteral("%1-%2").arg(name).arg(++serial);
    connections_ << unique;
    return QDBusConnection::connectToBus(address_, unique);
}

ClientRun PrivateBus::run(const QString& program, const QStringList& args) {
    QProcess client;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address_);
    client.setProcessEnvironment(env);
    client.start(program, args);
    ClientRun result;
    if (!spinUntil([&] { return client.state() == QProcess::NotRunning; })) {
        client.kill();
        client.waitForFinished(10000);
        return result;
    }
    result.exitCode = client.exitStatus() == QProcess::NormalExit ? client.exitCode() : -1;
    result.out = QString::fromUtf8(client.readAllStandardOutput()).trimmed();
    result.err = QString::fromUtf8(client.readAllStandardError()).trimmed();
    return result;
}

void BusTest::SetUp() {
    ASSERT_TRUE(bus_.started()) << "dbus-daemon did not start";
    player_.playDiscTrack();
    service_ =
        std::make_unique<mpris::MprisService>(player_, bus_.connect(QStringLiteral("player")));
    ASSERT_TRUE(service_->isRegistered());
}

void BusTest::TearDown() {
    service_.reset();
}

ClientRun BusTest::playerctl(const QStringList& args) {
    return bus_.run(QStringLiteral("playerctl"),
                    QStringList{QStringLiteral("--player=tonalia")} + args);
}

ClientRun BusTest::gdbusCall(const QString& method, const QStringList& args) {
    return bus_.run(
        QStringLiteral("gdbus"),
        QStringList{QStringLiteral("call"), QStringLiteral("--session"), QStringLiteral("--dest"),
                    QStringLiteral("org.mpris.MediaPlayer2.tonalia"),
                    QStringLiteral("--object-path"), QStringLiteral("/org/mpris/MediaPlayer2"),
                    QStringLiteral("--method"), method} +
            args);
}

QString BusTest::property(const QString& interface, const QString& name) {
    const ClientRun run =
        gdbusCall(QStringLiteral("org.freedesktop.DBus.Properties.Get"), {interface, name});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    return run.out;
}

} // namespace mpris_test
