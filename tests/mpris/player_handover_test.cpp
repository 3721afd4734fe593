// SPDX-License-Identifier: GPL-3.0-or-later
// One player per session on a private bus: of two programs, the first to ask owns the handover
// name; a later start's call reaches the owner's handler (also one that came before the handler
// was set); with nobody owning the name a start is told at once that nothing took its request.
#include "frontends/player_handover.h"
#include "mpris/bus_fixture.h"

#include <gtest/gtest.h>

#include <future>
#include <vector>

namespace {

using mpris_test::PrivateBus;
using mpris_test::spinUntil;

// A later start's call, made from a thread of its own while this thread's event loop serves the
// owner (as two processes would).
Handover handOverAndWait(const QDBusConnection& bus, const HandedOver& request) {
    std::future<Handover> taken =
        std::async(std::launch::async, [&] { return handOverToRunningPlayer(bus, request); });
    EXPECT_TRUE(spinUntil(
        [&] { return taken.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    return taken.get();
}

// A running player that owns the name, and the connection a later start calls it on.
class PlayerHandoverTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(bus.started());
        ASSERT_TRUE(owner.ownsName());
    }

    PrivateBus bus;
    const QDBusConnection first = bus.connect(QStringLiteral("first"));
    const QDBusConnection later = bus.connect(QStringLiteral("later"));
    HandoverService owner{first};
};

TEST_F(PlayerHandoverTest, TheFirstOwnsTheNameAndLaterStartsReachIt) {
    EXPECT_FALSE(HandoverService(later).ownsName());

    // Before the owner's window is there: the request waits for the handler.
    ASSERT_EQ(handOverAndWait(later, {QStringLiteral("/discs/a.cue"), {}, {}}), Handover::Taken);
    std::vector<HandedOver> received;
    owner.setHandler([&](const HandedOver& request) { received.push_back(request); });
    ASSERT_TRUE(spinUntil([&] { return received.size() == 1; }));
    EXPECT_EQ(received[0].disc, QStringLiteral("/discs/a.cue"));
    EXPECT_TRUE(received[0].file.isEmpty());

    ASSERT_EQ(
        handOverAndWait(later, {{}, QStringLiteral("/music/b b.flac"), QStringLiteral("token-1")}),
        Handover::Taken);
    ASSERT_TRUE(spinUntil([&] { return received.size() == 2; }));
    EXPECT_TRUE(received[1].disc.isEmpty());
    EXPECT_EQ(received[1].file, QStringLiteral("/music/b b.flac"));
    EXPECT_EQ(received[1].activationToken, QStringLiteral("token-1"));
}

TEST(PlayerHandover, WithNoPlayerRunningNothingTakesTheRequest) {
    PrivateBus bus;
    ASSERT_TRUE(bus.started());
    const QDBusConnection later = bus.connect(QStringLiteral("later"));
    EXPECT_EQ(handOverAndWait(later, {{}, QStringLiteral("/music/c.wav"), {}}), Handover::NoPlayer);
    // Once the player that owned it has gone, the name is free for the next start.
    const QDBusConnection first = bus.connect(QStringLiteral("first"));
    { const HandoverService gone(first); }
    EXPECT_TRUE(HandoverService(later).ownsName());
}

// A player that does not answer in time (frozen, stopped) is told apart from no player at all:
// the request waits in its queue and is carried out once, when it answers again, so the later
// start must not carry it out as well.
TEST_F(PlayerHandoverTest, APlayerThatDoesNotAnswerCarriesTheRequestOutOnceWhenItWakes) {
    std::vector<HandedOver> received;
    owner.setHandler([&](const HandedOver& request) { received.push_back(request); });

    // This thread's event loop, which serves the owner, does not run while the call waits.
    std::future<Handover> asked = std::async(std::launch::async, [&] {
        return handOverToRunningPlayer(later, {{}, QStringLiteral("file:///music/d.wav"), {}}, 300);
    });
    EXPECT_EQ(asked.get(), Handover::NoAnswer);
    ASSERT_TRUE(spinUntil([&] { return !received.empty(); }));
    EXPECT_EQ(received[0].file, QStringLiteral("file:///music/d.wav"));
    // Once, also after the owner has had time to see any other copy.
    ASSERT_EQ(handOverAndWait(later, {}), Handover::Taken);
    ASSERT_TRUE(spinUntil([&] { return received.size() == 2; }));
    EXPECT_TRUE(received[1].file.isEmpty());
}

// What the running player opens of a request: only an absolute file:// URL of this machine that
// names a file the system can take; anything else is refused in words naming what was given.
TEST(PlayerHandover, OnlyAbsoluteLocalNamesAreOpenedAndOthersAreRefusedInWords) {
    const HandedOverName disc =
        nameHandedOver({QStringLiteral("file:///discs/d%E9mo.cue"), {}, {}});
    EXPECT_EQ(disc.fileName, QByteArray("/discs/d\xE9mo.cue"));
    EXPECT_TRUE(disc.disc);
    EXPECT_TRUE(disc.refusal.isEmpty());
    const HandedOverName file =
        nameHandedOver({{}, QStringLiteral("file://localhost/music/a%20b.wav"), {}});
    EXPECT_EQ(file.fileName, QByteArray("/music/a b.wav"));
    EXPECT_FALSE(file.disc);
    const HandedOverName none = nameHandedOver({});
    EXPECT_TRUE(none.fileName.isEmpty());
    EXPECT_TRUE(none.refusal.isEmpty());

    const QString longName = QStringLiteral("file:///") + QString(300, QLatin1Char('a'));
    QString longPath = QStringLiteral("file://");
    while (longPath.size() < 5000) {
        longPath += QStringLiteral("/abcdefghij");
    }
    struct Case {
        HandedOver request;
        QString says;
    };
    const std::vector<Case> cases{
        {{QStringLiteral("disc.cue"), {}, {}}, QStringLiteral("must be an absolute file:// URL")},
        {{{}, QStringLiteral("music/a.wav"), {}},
         QStringLiteral("must be an absolute file:// URL")},
        {{{}, QStringLiteral("file:music/a.wav"), {}}, QStringLiteral("absolute file:// URL")},
        {{{}, QStringLiteral("http://example.org/a.wav"), {}}, QStringLiteral("file:// URL")},
        {{{}, QStringLiteral("file://elsewhere/a.wav"), {}},
         QStringLiteral("only files on this machine open")},
        {{QStringLiteral("file:///discs/disc.cue%00junk"), {}, {}},
         QStringLiteral("holds a NUL byte")},
        {{{}, longName, {}}, QStringLiteral("longer than the system allows (255)")},
        {{{}, longPath, {}}, QStringLiteral("longer than the system allows (4095)")},
    };
    for (const Case& c : cases) {
        const QString given = c.request.disc.isEmpty() ? c.request.file : c.request.disc;
        const HandedOverName named = nameHandedOver(c.request);
        EXPECT_TRUE(named.fileName.isEmpty()) << given.left(80).toStdString();
        EXPECT_TRUE(named.refusal.startsWith(QStringLiteral("Cannot open \"") + given.left(20)))
            << named.refusal.toStdString();
        EXPECT_TRUE(named.refusal.contains(c.says)) << named.refusal.toStdString();
        EXPECT_LT(named.refusal.size(), 300) << named.refusal.left(80).toStdString();
    }
}

} // namespace
