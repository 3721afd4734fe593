// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's commands reach the player: each MPRIS method, sent by a real client, becomes the
// player command of the matching button, and only when that button would be enabled.

#include "mpris/bus_fixture.h"

#include <QCoreApplication>

#include <functional>

namespace mpris_test {
namespace {

using mpris::PlaybackStatus;

struct CommandCase {
    const char* name;
    std::function<void(FakeMediaControl&)> arrange; // on top of track 3 playing at 10 s of 60 s
    QStringList playerctlArgs;
    QStringList expected;
    friend void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }
};

class MprisCommands : public BusTest, public testing::WithParamInterface<CommandCase> {};

TEST_P(MprisCommands, PlayerctlReachesThePlayer) {
    const CommandCase& c = GetParam();
    c.arrange(player_);
    const ClientRun run = playerctl(c.playerctlArgs);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(spinUntil([&] { return player_.commands.size() >= c.expected.size(); }));
    EXPECT_EQ(player_.commands, c.expected);
}

void nothing(FakeMediaControl&) {}
void paused(FakeMediaControl& p) {
    p.status = PlaybackStatus::Paused;
}
void stopped(FakeMediaControl& p) {
    p.status = PlaybackStatus::Stopped;
}
void nearStart(FakeMediaControl& p) {
    p.position = 3'000'000;
}

INSTANTIATE_TEST_SUITE_P(
    Transport, MprisCommands,
    testing::Values(
        CommandCase{"PlayPauseWhilePlaying", nothing, {"play-pause"}, {"playPause"}},
        CommandCase{"PlayPauseWhilePaused", paused, {"play-pause"}, {"playPause"}},
        CommandCase{"PlayWhenStopped", stopped, {"play"}, {"play"}},
        CommandCase{"PauseWhilePlaying", nothing, {"pause"}, {"pause"}},
        CommandCase{"StopWhilePaused", paused, {"stop"}, {"stop"}},
        CommandCase{"Next", nothing, {"next"}, {"next"}},
        CommandCase{"Previous", nothing, {"previous"}, {"previous"}},
        CommandCase{"SeekForward", nothing, {"position", "5+"}, {"setPositionUs 15000000"}},
        CommandCase{"SeekBackBeforeTheStartGoesToTheStart",
                    nearStart,
                    {"position", "5-"},
                    {"setPositionUs 0"}},
        CommandCase{"SeekPastTheEndGoesToTheNextTrack", nothing, {"position", "70+"}, {"next"}},
        CommandCase{"SetPositionInTheCurrentTrack",
                    nothing,
                    {"position", "42"},
                    {"setPositionUs 42000000"}},
        CommandCase{"OpenAFile",
                    nothing,
                    {"open", "file:///media/my%20music/tune.mid"},
                    {"openFile /media/my music/tune.mid"}},
        CommandCase{"OpenACueSheet",
                    stopped,
                    {"open", "file:///discs/live.cue"},
                    {"openFile /discs/live.cue"}},
        CommandCase{"Volume", nothing, {"volume", "0.25"}, {"setVolume 0.25"}}),
    [](const testing::TestParamInfo<CommandCase>& param) { return std::string(param.param.name); });

// Raw method calls, so that the call surely reaches the service whatever a client thinks of the
// player's abilities; gdbus returns once the service has answered.
struct RawCase {
    const char* name;
    std::function<void(FakeMediaControl&)> arrange;
    QString method;
    QStringList args;
    QStringList expected;
    friend void PrintTo(const RawCase& c, std::ostream* os) { *os << c.name; }
};

class MprisRawCalls : public BusTest, public testing::WithParamInterface<RawCase> {};

TEST_P(MprisRawCalls, OnlyWhatTheWindowAllowsReachesThePlayer) {
    const RawCase& c = GetParam();
    c.arrange(player_);
    const ClientRun run = gdbusCall(c.method, c.args);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Queued commands (quit) land after the reply: wait for what is expected, then make sure
    // nothing else came.
    EXPECT_TRUE(spinUntil([&] { return player_.commands.size() >= c.expected.size(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(player_.commands, c.expected);
}

const QString kPlayer = QStringLiteral("org.mpris.MediaPlayer2.Player.");
const QString kRoot = QStringLiteral("org.mpris.MediaPlayer2.");
const QString kSet = QStringLiteral("org.freedesktop.DBus.Properties.Set");

INSTANTIATE_TEST_SUITE_P(
    Methods, MprisRawCalls,
    testing::Values(
        RawCase{"NextWithTheButtonDisabled",
                [](FakeMediaControl& p) { p.can.canGoNext = false; },
                kPlayer + "Next",
                {},
                {}},
        RawCase{"PreviousWithTheButtonDisabled",
                [](FakeMediaControl& p) { p.can.canGoPrevious = false; },
                kPlayer + "Previous",
                {},
                {}},
        RawCase{"PlayWithTheButtonDisabled",
                [](FakeMediaControl& p) {
                    p.status = PlaybackStatus::Stopped;
                    p.can.canPlay = false;
                },
                kPlayer + "Play",
                {},
                {}},
        RawCase{"PlayWhilePlaying", nothing, kPlayer + "Play", {}, {}},
        RawCase{"PauseWhilePaused", paused, kPlayer + "Pause", {}, {}},
        RawCase{"PlayPauseWhilePlayingWithPauseDisabled",
                [](FakeMediaControl& p) { p.can.canPause = false; },
                kPlayer + "PlayPause",
                {},
                {}},
        RawCase{"StopWithTheButtonDisabled",
                [](FakeMediaControl& p) { p.can.canStop = false; },
                kPlayer + "Stop",
                {},
                {}},
        RawCase{"StopWhenStoppedIsStillTheButton", stopped, kPlayer + "Stop", {}, {"stop"}},
        RawCase{"SeekWithSeekingDisabled",
                [](FakeMediaControl& p) { p.can.canSeek = false; },
                kPlayer + "Seek",
                {"5000000"},
                {}},
        RawCase{"SeekWithNoTrack",
                [](FakeMediaControl& p) { p.track = {}; },
                kPlayer + "Seek",
                {"5000000"},
                {}},
        RawCase{"SeekByTheLargestOffsetGoesToTheNextTrack",
                nothing,
                kPlayer + "Seek",
                {"9223372036854775807"},
                {"next"}},
        RawCase{"SeekByTheSmallestOffsetGoesToTheStart",
                nothing,
                kPlayer + "Seek",
                {"int64 -9223372036854775808"},
                {"setPositionUs 0"}},
        RawCase{"SetPositionForAnotherTrack",
                nothing,
                kPlayer + "SetPosition",
                {"/org/tonalia/medium/0/track/2", "5000000"},
                {}},
        RawCase{"SetPositionPastTheEnd",
                nothing,
                kPlayer + "SetPosition",
                {"/org/tonalia/medium/0/track/3", "60000000"},
                {}},
        RawCase{"SetPositionBeforeTheStart",
                nothing,
                kPlayer + "SetPosition",
                {"/org/tonalia/medium/0/track/3", "int64 -1"},
                {}},
        RawCase{"SetPositionAtTheStart",
                nothing,
                kPlayer + "SetPosition",
                {"/org/tonalia/medium/0/track/3", "0"},
                {"setPositionUs 0"}},
        RawCase{
            "OpenAWebAddress", nothing, kPlayer + "OpenUri", {"http://example.org/tune.wav"}, {}},
        RawCase{"OpenAFileOnAnotherHost",
                nothing,
                kPlayer + "OpenUri",
                {"file://server/share/tune.wav"},
                {}},
        RawCase{"OpenALocalhostFile",
                nothing,
                kPlayer + "OpenUri",
                {"file://localhost/tmp/tune.wav"},
                {"openFile /tmp/tune.wav"}},
        // A name that is not UTF-8 (Latin-1 e-acute) reaches the player byte for byte; a UTF-8
        // one as its two bytes.
        RawCase{"OpenALatin1NamedFile",
                nothing,
                kPlayer + "OpenUri",
                {"file:///music/caf%E9.wav"},
                {"openFile /music/caf%E9.wav"}},
        RawCase{"OpenALatin1NamedDiscImage",
                stopped,
                kPlayer + "OpenUri",
                {"file:///discs/d%E9mo%20live.cue"},
                {"openFile /discs/d%E9mo live.cue"}},
        RawCase{"OpenAUtf8NamedFile",
                nothing,
                kPlayer + "OpenUri",
                {"file:///music/caf%C3%A9.wav"},
                {"openFile /music/caf%C3%A9.wav"}},
        RawCase{"OpenANameWithANulInside",
                nothing,
                kPlayer + "OpenUri",
                {"file:///tmp/good.cue%00.wav"},
                {}},
        RawCase{"VolumeNotANumberIsIgnored",
                nothing,
                kSet,
                {"org.mpris.MediaPlayer2.Player", "Volume", "<nan>"},
                {}},
        RawCase{"VolumeAboveTheTopIsTheTop",
                nothing,
                kSet,
                {"org.mpris.MediaPlayer2.Player", "Volume", "<1.5>"},
                {"setVolume 1"}},
        RawCase{"VolumeBelowSilenceIsSilence",
                nothing,
                kSet,
                {"org.mpris.MediaPlayer2.Player", "Volume", "<-0.5>"},
                {"setVolume 0"}},
        RawCase{"RateZeroPauses",
                nothing,
                kSet,
                {"org.mpris.MediaPlayer2.Player", "Rate", "<0.0>"},
                {"pause"}},
        RawCase{"Raise", nothing, kRoot + "Raise", {}, {"raise"}},
        RawCase{"Quit", nothing, kRoot + "Quit", {}, {"quit"}}),
    [](const testing::TestParamInfo<RawCase>& param) { return std::string(param.param.name); });

} // namespace
} // namespace mpris_test
