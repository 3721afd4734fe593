// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop reads of the player: the properties, as real clients see them.

#include "mpris/bus_fixture.h"

#include <QFile>
#include <QRegularExpression>

namespace mpris_test {
namespace {

using mpris::PlaybackStatus;

const QString kPlayerIface = QStringLiteral("org.mpris.MediaPlayer2.Player");

class MprisProperties : public BusTest {};

TEST_F(MprisProperties, StatusFollowsThePlayer) {
    const std::pair<PlaybackStatus, QString> cases[] = {{PlaybackStatus::Playing, "Playing"},
                                                        {PlaybackStatus::Paused, "Paused"},
                                                        {PlaybackStatus::Stopped, "Stopped"}};
    for (const auto& [status, text] : cases) {
        player_.status = status;
        const ClientRun run = playerctl({"status"});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.out, text);
    }
}

TEST_F(MprisProperties, DiscTrackMetadataWithTitles) {
    player_.track.title = "Blue Morning";
    player_.track.artist = "The Quiet Rooms";
    player_.track.album = "Harbour Lights";
    const ClientRun run =
        playerctl({"metadata", "--format",
                   "{{mpris:trackid}}|{{mpris:length}}|{{xesam:trackNumber}}|{{xesam:title}}|"
                   "{{xesam:artist}}|{{xesam:album}}|{{xesam:url}}"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out,
              "'/org/tonalia/medium/0/track/3'|60000000|3|Blue Morning|The Quiet Rooms|Harbour "
              "Lights|");
}

TEST_F(MprisProperties, TheAlbumsCoverIsItsArtUrl) {
    player_.track.album = "Harbour Lights";
    player_.track.artUrl = QUrl::fromLocalFile("/home/ann/.cache/titles/a b.jpg");
    const ClientRun run = playerctl({"metadata", "--format", "{{xesam:album}}|{{mpris:artUrl}}"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "Harbour Lights|file:///home/ann/.cache/titles/a%20b.jpg");
}

TEST_F(MprisProperties, UnknownTitlesAreLeftOut) {
    const QString metadata = property(kPlayerIface, "Metadata");
    EXPECT_TRUE(metadata.contains("'mpris:trackid': <objectpath '/org/tonalia/medium/0/track/3'>"))
        << metadata.toStdString();
    EXPECT_TRUE(metadata.contains("'mpris:length': <int64 60000000>")) << metadata.toStdString();
    EXPECT_TRUE(metadata.contains("'xesam:trackNumber': <3>")) << metadata.toStdString();
    EXPECT_FALSE(metadata.contains("xesam:title")) << metadata.toStdString();
    EXPECT_FALSE(metadata.contains("xesam:artist")) << metadata.toStdString();
    EXPECT_FALSE(metadata.contains("xesam:url")) << metadata.toStdString();
}

TEST_F(MprisProperties, FileModeMetadataCarriesTheFilesUrl) {
    player_.track = {};
    player_.track.number = 1;
    player_.track.lengthUs = 4'000'000;
    player_.track.title = "Ein Stück";
    player_.track.url = QUrl::fromLocalFile("/home/ana/Música/ein stück.wav");
    const ClientRun run =
        playerctl({"metadata", "--format", "{{mpris:trackid}}|{{xesam:title}}|{{xesam:url}}"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "'/org/tonalia/medium/0/track/1'|Ein Stück|"
                       "file:///home/ana/M%C3%BAsica/ein%20st%C3%BCck.wav");
}

TEST_F(MprisProperties, NoDiscIsNoTrack) {
    player_.status = PlaybackStatus::Stopped;
    player_.can = {};
    player_.track = {};
    player_.position = 0;
    const QString metadata = property(kPlayerIface, "Metadata");
    EXPECT_EQ(metadata,
              "(<{'mpris:trackid': <objectpath '/org/mpris/MediaPlayer2/TrackList/NoTrack'>}>,)");
}

TEST_F(MprisProperties, PositionAndVolumeAsThePlayerHasThem) {
    player_.position = 12'345'678;
    player_.level = 0.75;
    EXPECT_EQ(property(kPlayerIface, "Position"), "(<int64 12345678>,)");
    EXPECT_EQ(property(kPlayerIface, "Volume"), "(<0.75>,)");
    const ClientRun run = playerctl({"volume"});
    EXPECT_EQ(run.out, "0.750000");
}

TEST_F(MprisProperties, AbilitiesFollowTheButtons) {
    player_.can = {true, false, true, false, true};
    const ClientRun run =
        gdbusCall("org.freedesktop.DBus.Properties.GetAll", {"org.mpris.MediaPlayer2.Player"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    for (const char* expected :
         {"'CanPlay': <true>", "'CanPause': <false>", "'CanSeek': <true>", "'CanGoNext': <false>",
          "'CanGoPrevious': <true>", "'CanControl': <true>", "'Rate': <1.0>",
          "'MinimumRate': <1.0>", "'MaximumRate': <1.0>", "'LoopStatus': <'Playlist'>"})
        EXPECT_TRUE(run.out.contains(expected)) << expected << " in " << run.out.toStdString();
}

TEST_F(MprisProperties, RootTellsWhoWeAreAndWhatWeOpen) {
    const ClientRun run =
        gdbusCall("org.freedesktop.DBus.Properties.GetAll", {"org.mpris.MediaPlayer2"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    for (const char* expected :
         {"'Identity': <'Tonalia'>", "'DesktopEntry': <'org.tonalia.Tonalia'>", "'CanQuit': <true>",
          "'CanRaise': <true>", "'HasTrackList': <false>", "'SupportedUriSchemes': <['file']>",
          "'audio/x-wav'", "'audio/midi'", "'video/x-msvideo'", "'video/mpeg'",
          "'application/x-cue'"})
        EXPECT_TRUE(run.out.contains(expected)) << expected << " in " << run.out.toStdString();
}

// The desktop offers the program for the types its entry lists; the media controls report the
// same files' types (the audio CD's content type names no file, so only the entry has it).
TEST_F(MprisProperties, SupportedMimeTypesAreTheDesktopEntrysFileTypes) {
    QFile entry(QStringLiteral(TONALIA_DESKTOP_ENTRY_FILE));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList offered;
    for (const QString& line : QString::fromUtf8(entry.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral("MimeType="))) {
            offered = line.mid(9).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        }
    }
    ASSERT_TRUE(offered.removeOne(QStringLiteral("x-content/audio-cdda")));
    ASSERT_GT(offered.size(), 20);

    const QString printed =
        property(QStringLiteral("org.mpris.MediaPlayer2"), QStringLiteral("SupportedMimeTypes"));
    QStringList reported;
    const QRegularExpression quoted(QStringLiteral("'([^']+)'"));
    for (auto match = quoted.globalMatch(printed); match.hasNext();) {
        reported << match.next().captured(1);
    }
    EXPECT_EQ(reported, offered);
}

} // namespace
} // namespace mpris_test
