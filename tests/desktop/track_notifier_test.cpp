// SPDX-License-Identifier: GPL-3.0-or-later
// The notification of a track that starts while the window is not seen, as a notification
// server on a private bus receives it.
#include "desktop/desktop_bus.h"
#include "frontends/track_notifier.h"
#include "mpris/bus_fixture.h"

namespace {

using desktop_test::ReceivedCall;
using mpris_test::spinUntil;

NowPlaying playing(std::uint32_t medium, int track, QString title = {}, QString performer = {}) {
    NowPlaying now;
    now.playing = true;
    now.medium = medium;
    now.track = track;
    now.title = std::move(title);
    now.performer = std::move(performer);
    return now;
}

class TrackNotifierTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(bus_.started()) << "dbus-daemon did not start";
        server_ = desktop_test::standInNotifications(bus_.connect(QStringLiteral("notifications")));
        ASSERT_TRUE(server_->registered());
        notifier_ = std::make_unique<TrackNotifier>(bus_.connect(QStringLiteral("player")));
    }
    std::vector<ReceivedCall> notices() const { return server_->calls(QStringLiteral("Notify")); }
    bool waitForNotices(std::size_t count) {
        return spinUntil([&] { return notices().size() >= count; });
    }

    mpris_test::PrivateBus bus_;
    std::unique_ptr<desktop_test::StandInService> server_;
    std::unique_ptr<TrackNotifier> notifier_;
};

TEST_F(TrackNotifierTest, ANewTrackUnseenSendsOneTransientNoticeWithItsNamesAndCover) {
    NowPlaying now = playing(1, 2, QStringLiteral("Aerial"), QStringLiteral("Ann Chorus"));
    now.cover = QUrl::fromLocalFile(QStringLiteral("/tmp/covers/disc 1.jpg"));
    notifier_->update(now, false);
    ASSERT_TRUE(waitForNotices(1));
    const ReceivedCall notice = notices()[0];
    ASSERT_EQ(notice.args.size(), 8);
    EXPECT_EQ(notice.args[0].toString(), QStringLiteral("Tonalia"));
    EXPECT_EQ(notice.args[1].toUInt(), 0u); // nothing to replace yet
    EXPECT_EQ(notice.args[2].toString(), QStringLiteral("org.tonalia.Tonalia"));
    EXPECT_EQ(notice.args[3].toString(), QStringLiteral("Aerial"));
    EXPECT_EQ(notice.args[4].toString(), QStringLiteral("Ann Chorus"));
    EXPECT_EQ(notice.args[5].toStringList(), QStringList());
    const QVariantMap hints = qdbus_cast<QVariantMap>(notice.args[6]);
    EXPECT_EQ(hints.value(QStringLiteral("transient")), QVariant(true));
    EXPECT_EQ(hints.value(QStringLiteral("image-path")).toString(),
              QStringLiteral("file:///tmp/covers/disc%201.jpg"));
    EXPECT_EQ(notice.args[7].toInt(), -1); // the server's own timeout
}

// What follows a first notice of track 1 of medium 1 (all unseen unless the step says so).
TEST_F(TrackNotifierTest, OnlyATrackThatStartsUnseenIsAnnounced) {
    struct Step {
        NowPlaying now;
        bool seen;
        QString announced; // the summary sent, or empty for none
    };
    NowPlaying paused = playing(1, 1);
    paused.playing = false;
    NowPlaying stopped = playing(1, 3);
    stopped.playing = false;
    NowPlaying noTrack = playing(3, 0);
    const Step steps[] = {
        {playing(1, 1), false, {}},                        // the same track again: a seek, a tick
        {paused, false, {}},                               // paused
        {playing(1, 1), false, {}},                        // resumed
        {playing(1, 2), true, {}},                         // the next track, window seen
        {playing(1, 2), false, {}},                        // the window left while it plays on
        {stopped, false, {}},                              // a track picked while stopped
        {playing(1, 3), false, QStringLiteral("Track 3")}, // ... plays
        {playing(2, 3, QStringLiteral("Dusk")), false, QStringLiteral("Dusk")}, // another disc
        {noTrack, false, {}}, // a disc without audio
        {playing(3, 1), false, QStringLiteral("Track 1")},
    };
    notifier_->update(playing(1, 1), false);
    ASSERT_TRUE(waitForNotices(1));
    std::size_t expected = 1;
    for (const Step& step : steps) {
        notifier_->update(step.now, step.seen);
        if (!step.announced.isEmpty()) {
            ++expected;
            ASSERT_TRUE(waitForNotices(expected)) << step.announced.toStdString();
            EXPECT_EQ(notices().back().args[3].toString(), step.announced);
        }
    }
    // A last notice, so that any unexpected one would have arrived before it.
    notifier_->update(playing(9, 9), false);
    ASSERT_TRUE(waitForNotices(expected + 1));
    EXPECT_EQ(notices().size(), expected + 1);
}

// The server's answer carries the id the next notice replaces; tracks that come faster than the
// answers leave only the newest to be sent.
TEST_F(TrackNotifierTest, EachNoticeReplacesTheOneBeforeAndOnlyTheNewestWaits) {
    // The second comes before the first's answer could: it waits for the id.
    notifier_->update(playing(1, 1), false);
    notifier_->update(playing(1, 2), false);
    ASSERT_TRUE(waitForNotices(2));
    for (int track : {3, 4, 5}) {
        notifier_->update(playing(1, track), false);
    }
    ASSERT_TRUE(spinUntil(
        [&] { return notices().back().args[3].toString() == QStringLiteral("Track 5"); }));
    const std::vector<ReceivedCall> sent = notices();
    EXPECT_EQ(sent[0].args[1].toUInt(), 0u);
    for (std::size_t i = 1; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].args[1].toUInt(), 7u) << i;
        EXPECT_NE(sent[i].args[3].toString(), QStringLiteral("Track 4"));
    }
    EXPECT_EQ(sent[1].args[3].toString(), QStringLiteral("Track 2"));
}

// A pressed disc is named by the look-up a moment after its first track began.
TEST_F(TrackNotifierTest, NamesThatComeLateReplaceTheNoticeOfTheirTrackOnce) {
    notifier_->update(playing(1, 1), false);
    ASSERT_TRUE(waitForNotices(1));
    notifier_->update(playing(1, 1, QStringLiteral("Dusk"), QStringLiteral("Ann")), false);
    ASSERT_TRUE(waitForNotices(2));
    const ReceivedCall named = notices().back();
    EXPECT_EQ(named.args[3].toString(), QStringLiteral("Dusk"));
    EXPECT_EQ(named.args[4].toString(), QStringLiteral("Ann"));
    EXPECT_EQ(named.args[1].toUInt(), 7u);
    // Named already: the next tick, and a track named late while the window is seen, say nothing.
    notifier_->update(playing(1, 1, QStringLiteral("Dusk"), QStringLiteral("Ann")), false);
    notifier_->update(playing(1, 2), true);
    notifier_->update(playing(1, 2, QStringLiteral("Dawn")), false);
    notifier_->update(playing(1, 3, QStringLiteral("Noon")), false);
    ASSERT_TRUE(waitForNotices(3));
    EXPECT_EQ(notices().back().args[3].toString(), QStringLiteral("Noon"));
    EXPECT_EQ(notices().size(), 3u);
}

} // namespace
