// SPDX-License-Identifier: GPL-3.0-or-later
// The player core as the desktop session's services hear of it: the fake drive plays, pauses,
// changes tracks and opens its tray; a stand-in portal and notification server on a private bus
// receive what the binding asks.
#include "desktop/desktop_bus.h"
#include "frontends/desktop_session_binding.h"
#include "mpris/bus_fixture.h"
#include "support/core_fixture.h"

namespace {

using desktop_test::StandInService;
using mpris_test::spinUntil;

// Three tracks: starts 2000, 62000, 92000; the disc ends at 182000. CD-Text names track 2 only.
class DesktopSessionBindingTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        ASSERT_TRUE(bus_.started()) << "dbus-daemon did not start";
        portal_ = desktop_test::standInPortal(bus_.connect(QStringLiteral("portal")));
        server_ = desktop_test::standInNotifications(bus_.connect(QStringLiteral("notifications")));
        disc().tracks = FakeDisc::audioDisc({60000, 30000, 90000});
        disc().text.tracks.resize(3);
        disc().text.tracks[1] = {"Aerial", "Ann Chorus"};
        disc().positionMs = 2000;
        start();
        binding_ = std::make_unique<DesktopSessionBinding>(
            core(), true, [this] { return windowSeen_; }, bus_.connect(QStringLiteral("player")));
        tick();
    }
    void TearDown() override {
        binding_.reset();
        CoreFixture::TearDown();
    }
    // What the lamp says, as the desktop hears it.
    bool playing() { return core().display().lampState == LampState::Playing; }
    std::size_t count(const StandInService& service, const char* member) const {
        return service.calls(QString::fromLatin1(member)).size();
    }
    bool waitFor(const StandInService& service, const char* member, std::size_t n) {
        return spinUntil([&] { return count(service, member) >= n; });
    }
    QString lastSummary() const {
        return server_->calls(QStringLiteral("Notify")).back().args[3].toString();
    }

    mpris_test::PrivateBus bus_;
    std::unique_ptr<StandInService> portal_;
    std::unique_ptr<StandInService> server_;
    std::unique_ptr<DesktopSessionBinding> binding_;
    bool windowSeen_ = false;
};

TEST_F(DesktopSessionBindingTest, PlayingHoldsOffSuspendUntilPauseStopEjectOrQuit) {
    struct Step {
        const char* what;
        std::function<void(PlayerCore&)> command;
    };
    const Step releases[] = {
        {"pause", [](PlayerCore& c) { c.playPause(); }},
        {"stop", [](PlayerCore& c) { c.stop(); }},
        {"eject", [](PlayerCore& c) { c.eject(); }},
    };
    std::size_t held = 0;
    for (const Step& step : releases) {
        SCOPED_TRACE(step.what);
        if (disc().mode == 6) {
            core().eject(); // closes the tray again
        } else {
            core().stop(); // Play does not resume a paused disc
        }
        tick();
        core().playPause();
        tick();
        ASSERT_TRUE(playing());
        ASSERT_TRUE(waitFor(*portal_, "Inhibit", ++held));
        second();
        step.command(core());
        tick();
        ASSERT_FALSE(playing());
        ASSERT_TRUE(waitFor(*portal_, "Close", held));
    }
    core().eject();
    tick();
    core().playPause();
    tick();
    ASSERT_TRUE(waitFor(*portal_, "Inhibit", ++held));
    binding_.reset(); // the program quits
    ASSERT_TRUE(waitFor(*portal_, "Close", held));
    EXPECT_EQ(count(*portal_, "Inhibit"), held);
}

TEST_F(DesktopSessionBindingTest, TheEndOfTheDiscReleasesTheInhibition) {
    core().playPause();
    tick();
    ASSERT_TRUE(waitFor(*portal_, "Inhibit", 1));
    disc().advance(190000);
    tick();
    tick();
    ASSERT_FALSE(playing());
    ASSERT_TRUE(waitFor(*portal_, "Close", 1));
}

TEST_F(DesktopSessionBindingTest, TracksThatStartUnseenAreAnnouncedByTheirNames) {
    core().playPause();
    tick();
    ASSERT_TRUE(waitFor(*server_, "Notify", 1));
    EXPECT_EQ(lastSummary(), QStringLiteral("Track 1")); // the disc names nothing for it
    // A seek within the track and a tick: nothing new.
    core().seekInTrack(30000);
    tick();
    second();
    core().nextTrack();
    tick();
    ASSERT_TRUE(waitFor(*server_, "Notify", 2));
    const auto notices = server_->calls(QStringLiteral("Notify"));
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[1].args[3].toString(), QStringLiteral("Aerial"));
    EXPECT_EQ(notices[1].args[4].toString(), QStringLiteral("Ann Chorus"));
    EXPECT_EQ(notices[1].args[1].toUInt(), 7u); // replaces the first
    // While the window is seen, a picked track is not announced.
    windowSeen_ = true;
    core().pickTrack(2);
    tick();
    windowSeen_ = false;
    core().previousTrack();
    tick();
    ASSERT_TRUE(waitFor(*server_, "Notify", 3));
    EXPECT_EQ(lastSummary(), QStringLiteral("Aerial"));
    EXPECT_EQ(count(*server_, "Notify"), 3u);
}

TEST_F(DesktopSessionBindingTest, NotifyOffSendsNone) {
    binding_ = std::make_unique<DesktopSessionBinding>(
        core(), false, [] { return false; }, bus_.connect(QStringLiteral("quiet")));
    core().playPause();
    tick();
    // The inhibition is asked on the same bus, after the notice would have been.
    ASSERT_TRUE(waitFor(*portal_, "Inhibit", 1));
    EXPECT_EQ(count(*server_, "Notify"), 0u);
}

TEST_F(DesktopSessionBindingTest, TheStoredNotifyValueIsReadWithOneByDefault) {
    EXPECT_TRUE(notificationsWanted());
    store(QStringLiteral("Notify"), QStringLiteral("0"));
    EXPECT_FALSE(notificationsWanted());
    store(QStringLiteral("Notify"), QStringLiteral("1"));
    EXPECT_TRUE(notificationsWanted());
}

TEST_F(DesktopSessionBindingTest, WithoutABusThePlayerPlaysAsBeforeAndSaysNothing) {
    const QDBusConnection none = QDBusConnection::connectToBus(
        QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("no-bus"));
    ASSERT_FALSE(none.isConnected());
    binding_ = std::make_unique<DesktopSessionBinding>(
        core(), true, [] { return false; }, none);
    testing::internal::CaptureStderr();
    core().playPause();
    tick();
    second();
    core().nextTrack();
    tick();
    EXPECT_TRUE(playing());
    EXPECT_EQ(core().currentTrack(), 2);
    core().stop();
    tick();
    binding_.reset();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(portal_->calls().empty());
    EXPECT_TRUE(server_->calls().empty());
    QDBusConnection::disconnectFromBus(QStringLiteral("no-bus"));
}

} // namespace
