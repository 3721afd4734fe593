// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping the machine awake while playing: what the desktop's services are asked, in which
// order they are tried, and that each inhibition is released, on a private bus.
#include "desktop/desktop_bus.h"
#include "frontends/sleep_inhibitor.h"
#include "mpris/bus_fixture.h"
#include "support/german_texts.h"

#include <QDBusObjectPath>

#include <algorithm>

namespace {

using desktop_test::ReceivedCall;
using desktop_test::StandInService;
using mpris_test::spinUntil;

class SleepInhibitorTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(bus_.started()) << "dbus-daemon did not start";
        player_ = bus_.connect(QStringLiteral("player"));
        inhibitor_ = std::make_unique<SleepInhibitor>(player_);
    }
    // The player's name on the bus, as the services see it.
    QString sender() const { return player_.baseService(); }
    // Waits for at least this many calls, since they arrive some time after setPlaying returns.
    // More than the count passes too, so the tests check exact sizes afterwards.
    static bool waitForCalls(const StandInService& service, const QString& member,
                             std::size_t count) {
        return spinUntil([&] { return service.calls(member).size() >= count; });
    }

    // Members are destroyed in reverse order: the inhibitor goes first, while the connection and
    // the bus it releases through still exist.
    mpris_test::PrivateBus bus_;
    // QDBusConnection has no default constructor; the empty name gives an unconnected placeholder
    // until SetUp assigns the real one.
    QDBusConnection player_{QString()};
    std::unique_ptr<SleepInhibitor> inhibitor_;
};

TEST_F(SleepInhibitorTest, ThePortalHoldsOffSuspendWhilePlayingAndClosesItsRequest) {
    const auto portal = desktop_test::standInPortal(bus_.connect(QStringLiteral("portal")));
    ASSERT_TRUE(portal->registered());

    inhibitor_->setPlaying(true);
    ASSERT_TRUE(spinUntil([&] { return inhibitor_->holder() == SleepInhibitor::Service::Portal; }));
    // Told again while it holds: nothing more is asked.
    inhibitor_->setPlaying(true);
    inhibitor_->setPlaying(false);
    ASSERT_TRUE(waitForCalls(*portal, QStringLiteral("Close"), 1));
    inhibitor_->setPlaying(true);
    ASSERT_TRUE(waitForCalls(*portal, QStringLiteral("Inhibit"), 2));
    // The portal having received the call is not enough: the inhibitor must also have its answer,
    // or the reset below would test quitting with a request still open.
    ASSERT_TRUE(spinUntil([&] { return inhibitor_->holder() == SleepInhibitor::Service::Portal; }));
    // Quitting releases the second.
    inhibitor_.reset();
    ASSERT_TRUE(waitForCalls(*portal, QStringLiteral("Close"), 2));

    const std::vector<ReceivedCall> calls = portal->calls();
    // Inhibit, Close, Inhibit, Close. A fifth call would mean that the repeated setPlaying(true)
    // had asked again.
    ASSERT_EQ(calls.size(), 4u);
    const ReceivedCall& inhibit = calls[0];
    EXPECT_EQ(inhibit.interface, QStringLiteral("org.freedesktop.portal.Inhibit"));
    EXPECT_EQ(inhibit.path, desktop_test::kPortalPath);
    ASSERT_EQ(inhibit.args.size(), 3);
    EXPECT_EQ(inhibit.args[0].toString(), QString()); // no parent window
    EXPECT_EQ(inhibit.args[1].toUInt(), 4u);          // suspend only: the screen still locks
    // The options cross the bus as a nested map, which Qt leaves packed inside the variant;
    // qdbus_cast unpacks it.
    const QVariantMap options = qdbus_cast<QVariantMap>(inhibit.args[2]);
    EXPECT_EQ(options.value(QStringLiteral("reason")).toString(), QStringLiteral("Playing music"));
    for (int n : {1, 2}) {
        // The closings sit at the odd places: n = 1 gives calls[1], n = 2 gives calls[3]. Each
        // must go to the request object of its own inhibition, not to the portal's path.
        const ReceivedCall& close = calls[std::size_t(2 * n - 1)];
        EXPECT_EQ(close.member, QStringLiteral("Close"));
        EXPECT_EQ(close.interface, QStringLiteral("org.freedesktop.portal.Request"));
        EXPECT_EQ(close.path, desktop_test::portalRequest(sender(), n));
    }
}

TEST_F(SleepInhibitorTest, StoppedBeforeTheAnswerCameReleasesWhatTheAnswerGave) {
    const auto portal = desktop_test::standInPortal(bus_.connect(QStringLiteral("portal")));
    inhibitor_->setPlaying(true);
    // Nothing is waited for between the two calls, so the stop comes while the portal's answer is
    // still outstanding. The request can be closed only once that answer is in.
    inhibitor_->setPlaying(false);
    ASSERT_TRUE(waitForCalls(*portal, QStringLiteral("Close"), 1));
    EXPECT_EQ(portal->calls(QStringLiteral("Inhibit")).size(), 1u);
    EXPECT_EQ(portal->calls(QStringLiteral("Close"))[0].path,
              desktop_test::portalRequest(sender(), 1));
    EXPECT_EQ(inhibitor_->holder(), SleepInhibitor::Service::None);
}

// Where there is no portal, or one without the Inhibit interface: the session manager, else
// PowerManagement, each released with the cookie it gave.
TEST_F(SleepInhibitorTest, WithoutThePortalsInhibitTheDesktopsOwnServiceHoldsIt) {
    struct Case {
        const char* what;
        // Puts a portal on the bus that refuses Inhibit, so that the fallback follows an error
        // reply and not just a missing name.
        bool portalWithoutInhibit;
        bool gnome;
        SleepInhibitor::Service holder;
        QVariantList inhibitArgs;
        QString release;
    };
    const Case cases[] = {
        {"GNOME's session manager, no portal",
         false,
         true,
         SleepInhibitor::Service::GnomeSession,
         {QStringLiteral("org.tonalia.Tonalia"), 0u, QStringLiteral("Playing music"), 4u},
         QStringLiteral("Uninhibit")},
        {"GNOME's session manager behind a portal without Inhibit",
         true,
         true,
         SleepInhibitor::Service::GnomeSession,
         {QStringLiteral("org.tonalia.Tonalia"), 0u, QStringLiteral("Playing music"), 4u},
         QStringLiteral("Uninhibit")},
        {"PowerManagement",
         false,
         false,
         SleepInhibitor::Service::PowerManagement,
         {QStringLiteral("Tonalia"), QStringLiteral("Playing music")},
         QStringLiteral("UnInhibit")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto portal =
            c.portalWithoutInhibit
                ? desktop_test::standInPortal(bus_.connect(QStringLiteral("portal")), false)
                : nullptr;
        const auto service =
            desktop_test::standInCookieService(bus_.connect(QStringLiteral("power")), c.gnome);
        ASSERT_TRUE(service->registered());
        SleepInhibitor inhibitor(player_);
        inhibitor.setPlaying(true);
        ASSERT_TRUE(spinUntil([&] { return inhibitor.holder() == c.holder; }));
        inhibitor.setPlaying(false);
        ASSERT_TRUE(waitForCalls(*service, c.release, 1));
        const std::vector<ReceivedCall> calls = service->calls();
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].args, c.inhibitArgs);
        EXPECT_EQ(calls[1].args, QVariantList{41u}); // the cookie it handed out
        if (portal) {
            EXPECT_EQ(portal->calls(QStringLiteral("Inhibit")).size(), 1u);
        }
    }
}

TEST_F(SleepInhibitorTest, NoServiceSaysSoOnceAndAsksNoMore) {
    const auto portal = desktop_test::standInPortal(bus_.connect(QStringLiteral("portal")), false);
    testing::internal::CaptureStderr();
    inhibitor_->setPlaying(true);
    // Kept in a variable and asserted only after the capture has ended: an ASSERT here would leave
    // the test with stderr still captured.
    const bool gaveUp = spinUntil([&] { return inhibitor_->gaveUp(); });
    // Stopping and starting again after giving up must add neither a line nor a call.
    inhibitor_->setPlaying(false);
    inhibitor_->setPlaying(true);
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(gaveUp);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    // Counts calls of every member: the single one is the refused Inhibit.
    EXPECT_EQ(portal->calls().size(), 1u);
    EXPECT_EQ(inhibitor_->holder(), SleepInhibitor::Service::None);
}

// The line says so in the user's language: English as written, German in German.
TEST_F(SleepInhibitorTest, NoServiceIsToldInTheUsersLanguage) {
    const auto portal = desktop_test::standInPortal(bus_.connect(QStringLiteral("portal")), false);
    const struct {
        bool german;
        const char* says;
    } cases[] = {
        {false, "tonalia: the desktop offers no way to keep the machine from suspending while it "
                "plays\n"},
        {true, "tonalia: die Arbeitsumgebung bietet keine Möglichkeit, den Ruhezustand während "
               "der Wiedergabe zu verhindern\n"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.german ? "German" : "C");
        const GermanTexts language(test.german);
        ASSERT_TRUE(language.ready());
        // An inhibitor that gave up stays silent afterwards, so each language needs a new one,
        // made once the language is in place.
        inhibitor_ = std::make_unique<SleepInhibitor>(player_);
        testing::internal::CaptureStderr();
        inhibitor_->setPlaying(true);
        const bool gaveUp = spinUntil([&] { return inhibitor_->gaveUp(); });
        const std::string said = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(gaveUp);
        // Compares the whole output with its line end, so any further text on stderr fails the
        // case too.
        EXPECT_EQ(said, test.says);
    }
}

} // namespace
