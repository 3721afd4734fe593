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
bool handOverAndWait(const QDBusConnection& bus, const HandedOver& request) {
    std::future<bool> taken =
        std::async(std::launch::async, [&] { return handOverToRunningPlayer(bus, request); });
    EXPECT_TRUE(spinUntil(
        [&] { return taken.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    return taken.get();
}

TEST(PlayerHandover, TheFirstOwnsTheNameAndLaterStartsReachIt) {
    PrivateBus bus;
    ASSERT_TRUE(bus.started());
    const QDBusConnection first = bus.connect(QStringLiteral("first"));
    const QDBusConnection later = bus.connect(QStringLiteral("later"));
    HandoverService owner(first);
    ASSERT_TRUE(owner.ownsName());
    EXPECT_FALSE(HandoverService(later).ownsName());

    // Before the owner's window is there: the request waits for the handler.
    ASSERT_TRUE(handOverAndWait(later, {QStringLiteral("/discs/a.cue"), {}, {}}));
    std::vector<HandedOver> received;
    owner.setHandler([&](const HandedOver& request) { received.push_back(request); });
    ASSERT_TRUE(spinUntil([&] { return received.size() == 1; }));
    EXPECT_EQ(received[0].disc, QStringLiteral("/discs/a.cue"));
    EXPECT_TRUE(received[0].file.isEmpty());

    ASSERT_TRUE(
        handOverAndWait(later, {{}, QStringLiteral("/music/b b.flac"), QStringLiteral("token-1")}));
    ASSERT_TRUE(spinUntil([&] { return received.size() == 2; }));
    EXPECT_TRUE(received[1].disc.isEmpty());
    EXPECT_EQ(received[1].file, QStringLiteral("/music/b b.flac"));
    EXPECT_EQ(received[1].activationToken, QStringLiteral("token-1"));
}

TEST(PlayerHandover, WithNoPlayerRunningNothingTakesTheRequest) {
    PrivateBus bus;
    ASSERT_TRUE(bus.started());
    const QDBusConnection later = bus.connect(QStringLiteral("later"));
    EXPECT_FALSE(handOverAndWait(later, {{}, QStringLiteral("/music/c.wav"), {}}));
    // Once the player that owned it has gone, the name is free for the next start.
    const QDBusConnection first = bus.connect(QStringLiteral("first"));
    { const HandoverService gone(first); }
    EXPECT_TRUE(HandoverService(later).ownsName());
}

} // namespace
