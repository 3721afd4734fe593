// SPDX-License-Identifier: GPL-3.0-or-later
// Where the player appears on the session bus, and that without one it runs on as before.

#include "mpris/bus_fixture.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace mpris_test {
namespace {

class MprisRegistration : public BusTest {};

TEST_F(MprisRegistration, PlayerctlFindsThePlayer) {
    const ClientRun run = bus_.run("playerctl", {"--list-all"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "tonalia");
}

TEST_F(MprisRegistration, ASecondPlayerTakesANameOfItsOwn) {
    FakeMediaControl other;
    mpris::MprisService second(other, bus_.connect("second"));
    ASSERT_TRUE(second.isRegistered());
    EXPECT_EQ(service_->busName(), "org.mpris.MediaPlayer2.tonalia");
    EXPECT_EQ(second.busName(), QString("org.mpris.MediaPlayer2.tonalia.instance%1")
                                    .arg(QCoreApplication::applicationPid()));
    const ClientRun run = bus_.run("playerctl", {"--list-all"});
    EXPECT_TRUE(
        run.out.contains(QString("tonalia.instance%1").arg(QCoreApplication::applicationPid())))
        << run.out.toStdString();
}

TEST_F(MprisRegistration, ClosingThePlayerLeavesTheBus) {
    service_.reset();
    QDBusConnection look = bus_.connect("look");
    EXPECT_FALSE(look.interface()->isServiceRegistered("org.mpris.MediaPlayer2.tonalia").value());
}

// Without a session bus: run in a process of its own that never had one, as the user's program
// would be started on a console or in a bare container.
constexpr char kChildMark[] = "TONALIA_MPRIS_TEST_WITHOUT_BUS";

TEST(MprisWithoutBus, RegistersNothingAndTheCommandsStillWork) {
    if (qEnvironmentVariableIsSet(kChildMark)) {
        FakeMediaControl player;
        player.playDiscTrack();
        mpris::MprisService service(player);
        EXPECT_FALSE(service.isRegistered());
        EXPECT_TRUE(service.busName().isEmpty());
        player.status = mpris::PlaybackStatus::Paused;
        service.refresh();
        return;
    }
    QTemporaryDir runtime; // a runtime folder with no bus socket in it
    ASSERT_TRUE(runtime.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(name);
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    env.insert(kChildMark, "1");
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=MprisWithoutBus.RegistersNothingAndTheCommandsStillWork"});
    ASSERT_TRUE(spinUntil([&] { return child.state() == QProcess::NotRunning; }));
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.toStdString();
}

} // namespace
} // namespace mpris_test
