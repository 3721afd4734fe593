// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Each test gets a session bus of its own (a dbus-daemon it starts and stops), a fake player, the
// MPRIS service on that bus, and a way to run real D-Bus clients against it while the event loop
// runs, as the service only answers from the event loop.

#include "mpris/fake_media_control.h"
#include "mpris/mpris_service.h"

#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <QStringList>

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <ostream>

// Test failures show texts as texts.
inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << '[' << list.join(QStringLiteral(", ")).toStdString() << ']';
}

namespace mpris_test {

struct ClientRun {
    int exitCode = -1; // -1 when the client did not finish in time
    QString out;
    QString err;
};

// Runs the event loop until done() holds; false when the generous limit passed first.
bool spinUntil(const std::function<bool()>& done,
               std::chrono::milliseconds limit = std::chrono::seconds(60));

class PrivateBus {
public:
    PrivateBus();
    ~PrivateBus();
    bool started() const { return !address_.isEmpty(); }
    const QString& address() const { return address_; }
    // A new connection of this process to the bus.
    QDBusConnection connect(const QString& name);
    // Runs a client with this bus as its session bus.
    ClientRun run(const QString& program, const QStringList& args);

private:
    QProcess daemon_;
    QString address_;
    QStringList connections_;
};

class BusTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // playerctl aimed at our player.
    ClientRun playerctl(const QStringList& args);
    // gdbus call of a method on our object.
    ClientRun gdbusCall(const QString& method, const QStringList& args = {});
    // A property as gdbus prints it, e.g. "(<'Playing'>,)".
    QString property(const QString& interface, const QString& name);

    PrivateBus bus_;
    FakeMediaControl player_;
    std::unique_ptr<mpris::MprisService> service_;
};

} // namespace mpris_test
