// SPDX-License-Identifier: GPL-3.0-or-later
// The real player on a private bus: the window's core behind the desktop's media controls,
// driven by real D-Bus clients, and the window following what they ask.
#include "frontends/mpris_binding.h"
#include "mpris/bus_fixture.h"
#include "mpris/metadata_map.h"
#include "support/form_fixture.h"
#include "ui/colour_value.h"

namespace {

using mpris_test::ClientRun;

// Four tracks: starts 2000, 62000, 92000, 182000.
class MprisPlayerTest : public FormFixture {
protected:
    void SetUp() override {
        FormFixture::SetUp();
        ASSERT_TRUE(bus_.started()) << "dbus-daemon did not start";
        disc().tracks = FakeDisc::audioDisc({60000, 30000, 90000, 8000});
        disc().positionMs = 2000;
        disc().text = {{"Night Songs", "The Quiet Hours"}, {{"Dusk", "Ann Lee"}, {"Train", ""}}};
        makeForm();
        PlayerCoreTestAccess::discPollTick(form().core());
        binding_ = std::make_unique<MprisBinding>(
            form().core(),
            MprisBinding::WindowActions{[this] { ++raised_; }, [this] { form().close(); }},
            bus_.connect(QStringLiteral("player")));
        ASSERT_TRUE(binding_->service().isRegistered());
        PlayerCoreTestAccess::discPollTick(form().core());
        disc().clearCalls();
    }
    void TearDown() override {
        binding_.reset();
        FormFixture::TearDown();
    }
    ClientRun playerctl(const QStringList& args) {
        return bus_.run(QStringLiteral("playerctl"),
                        QStringList{QStringLiteral("--player=tonalia")} + args);
    }
    QString ask(const QString& what) {
        const ClientRun run = playerctl(what.split(QLatin1Char(' ')));
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        return run.out.trimmed();
    }
    // Metadata fields as playerctl formats them; a field the player leaves out is empty.
    QString metadata(const QString& format) {
        const ClientRun run =
            playerctl({QStringLiteral("metadata"), QStringLiteral("--format"), format});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        return run.out.trimmed();
    }
    // The Position property as the player answers it, in microseconds (playerctl shows any
    // stopped player at 0, whatever it answers).
    qlonglong positionUs() {
        const ClientRun run =
            bus_.run(QStringLiteral("gdbus"),
                     {QStringLiteral("call"), QStringLiteral("--session"), QStringLiteral("--dest"),
                      binding_->service().busName(), QStringLiteral("--object-path"),
                      mpris::MprisService::objectPath(), QStringLiteral("--method"),
                      QStringLiteral("org.freedesktop.DBus.Properties.Get"),
                      QStringLiteral("org.mpris.MediaPlayer2.Player"), QStringLiteral("Position")});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        // "(<int64 10000000>,)"
        QString text = run.out.trimmed();
        text.remove(QStringLiteral("(<int64 ")).remove(QStringLiteral(">,)"));
        return text.toLongLong();
    }
    // A disc image and a wave file the fake devices know.
    std::shared_ptr<FakeDisc> addLiveDisc() {
        auto live = std::make_shared<FakeDisc>();
        live->tracks = FakeDisc::audioDisc({45000, 70000});
        live->positionMs = 2000;
        live->text = {{"Live", "The Quiet Hours"}, {{"Opening", ""}, {"Encore", ""}}};
        devices->discs["/discs/live set.cue"] = live;
        return live;
    }
    std::shared_ptr<FakeDisc> addWave() {
        auto file = std::make_shared<FakeDisc>();
        file->tracks = {{0, 20000, true}};
        devices->files["/music/tune.wav"] = file;
        return file;
    }

    mpris_test::PrivateBus bus_;
    std::unique_ptr<MprisBinding> binding_;
    int raised_ = 0;
};

TEST_F(MprisPlayerTest, PlayPauseFromTheDesktopPlaysTheDiscAndTheWindowFollows) {
    EXPECT_EQ(ask(QStringLiteral("status")), "Stopped");
    ASSERT_EQ(playerctl({QStringLiteral("play-pause")}).exitCode, 0);
    PlayerCoreTestAccess::discPollTick(form().core());
    EXPECT_EQ(ui().lamp->brushColor(), colorFromValue(LampColour::Playing));
    EXPECT_TRUE(PlayerCoreTestAccess::isPlaying(form().core()));
    EXPECT_EQ(ask(QStringLiteral("status")), "Playing");

    ASSERT_EQ(playerctl({QStringLiteral("pause")}).exitCode, 0);
    PlayerCoreTestAccess::discPollTick(form().core());
    EXPECT_EQ(ask(QStringLiteral("status")), "Paused");
}

// The command changes the lamp at once, and the desktop hears it then, not at the next tick.
TEST_F(MprisPlayerTest, TheDesktopHearsPlayingWhenTheLampTurnsGreen) {
    ui().playButton->click();
    ASSERT_EQ(ui().lamp->brushColor(), colorFromValue(LampColour::Playing));
    EXPECT_EQ(ask(QStringLiteral("status")), "Playing");
    ui().pauseButton->click(); // the tick has not seen it playing: Play/Pause plays on
    EXPECT_EQ(ask(QStringLiteral("status")), "Playing");
    PlayerCoreTestAccess::discPollTick(form().core());
    ui().pauseButton->click();
    ASSERT_EQ(ui().lamp->brushColor(), colorFromValue(LampColour::Paused));
    EXPECT_EQ(ask(QStringLiteral("status")), "Paused");
    ui().stopButton->click();
    EXPECT_EQ(ask(QStringLiteral("status")), "Stopped");
}

TEST_F(MprisPlayerTest, NextMovesTheTrackAndTheMetadataFollows) {
    EXPECT_EQ(ask(QStringLiteral("metadata xesam:trackNumber")), "1");
    EXPECT_EQ(ask(QStringLiteral("metadata mpris:length")), "60000000");
    ASSERT_EQ(playerctl({QStringLiteral("next")}).exitCode, 0);
    PlayerCoreTestAccess::discPollTick(form().core());
    EXPECT_EQ(ui().trackSelector->currentIndex(), 1);
    EXPECT_EQ(ask(QStringLiteral("metadata xesam:trackNumber")), "2");
    EXPECT_EQ(ask(QStringLiteral("metadata mpris:length")), "30000000");
}

TEST_F(MprisPlayerTest, PositionVolumeAndRaiseRunTheWindowsCommands) {
    ASSERT_EQ(playerctl({QStringLiteral("position"), QStringLiteral("10")}).exitCode, 0);
    EXPECT_EQ(disc().positionMs, 12000);
    PlayerCoreTestAccess::discPollTick(form().core());
    // The stopped disc stays at the new place, in the window and on the bus.
    EXPECT_EQ(ui().timeLabel->text(), "0:10");
    EXPECT_EQ(positionUs(), 10'000'000);
    PlayerCoreTestAccess::discPollTick(form().core());
    EXPECT_EQ(ui().timeLabel->text(), "0:10");

    ASSERT_EQ(playerctl({QStringLiteral("volume"), QStringLiteral("0.5")}).exitCode, 0);
    EXPECT_NEAR(form().core().volume(), 65535 / 2, 1);
    EXPECT_NEAR(ask(QStringLiteral("volume")).toDouble(), 0.5, 0.001);

    const ClientRun raise =
        bus_.run(QStringLiteral("gdbus"),
                 {QStringLiteral("call"), QStringLiteral("--session"), QStringLiteral("--dest"),
                  binding_->service().busName(), QStringLiteral("--object-path"),
                  mpris::MprisService::objectPath(), QStringLiteral("--method"),
                  QStringLiteral("org.mpris.MediaPlayer2.Raise")});
    EXPECT_EQ(raise.exitCode, 0) << raise.err.toStdString();
    EXPECT_EQ(raised_, 1);
}

TEST_F(MprisPlayerTest, MetadataNamesTheTracksTitleAndPerformerFromTheDiscsText) {
    const QString format =
        QStringLiteral("{{xesam:trackNumber}}|{{xesam:title}}|{{artist}}|{{album}}");
    EXPECT_EQ(metadata(format), "1|Dusk|Ann Lee|Night Songs");
    ASSERT_EQ(playerctl({QStringLiteral("next")}).exitCode, 0);
    PlayerCoreTestAccess::discPollTick(form().core());
    EXPECT_EQ(metadata(format), "2|Train|The Quiet Hours|Night Songs");
    // Track 3 has no entry: no title, the disc's performer and title still.
    ASSERT_EQ(playerctl({QStringLiteral("next")}).exitCode, 0);
    PlayerCoreTestAccess::discPollTick(form().core());
    EXPECT_EQ(metadata(format), "3||The Quiet Hours|Night Songs");
}

TEST_F(MprisPlayerTest, OpeningACueSheetPlaysItAsTheDiscFromEitherMode) {
    const auto live = addLiveDisc();
    const auto file = addWave();
    const QString format = QStringLiteral("{{xesam:trackNumber}}|{{xesam:title}}|{{album}}");
    ASSERT_EQ(
        playerctl({QStringLiteral("open"), QStringLiteral("file:///music/tune.wav")}).exitCode, 0);
    EXPECT_FALSE(form().core().inCdMode());
    EXPECT_TRUE(ui().trackSelector->isHidden());

    ASSERT_EQ(playerctl({QStringLiteral("open"), QStringLiteral("file:///discs/live%20set.cue")})
                  .exitCode,
              0);
    EXPECT_TRUE(form().core().inCdMode());
    PlayerCoreTestAccess::discPollTick(form().core());
    EXPECT_FALSE(ui().trackSelector->isHidden());
    EXPECT_EQ(ui().trackCountLabel->text(), "2 Tracks");
    EXPECT_EQ(ui().trackSelector->itemData(1, TrackSelector::kListTextRole).toString(),
              "2  Encore");
    EXPECT_EQ(metadata(format), "1|Opening|Live");

    // And from CD mode, the disc in the drive makes way for it once more.
    ASSERT_EQ(playerctl({QStringLiteral("next")}).exitCode, 0);
    PlayerCoreTestAccess::discPollTick(form().core());
    ASSERT_EQ(playerctl({QStringLiteral("open"), QStringLiteral("file:///discs/live%20set.cue")})
                  .exitCode,
              0);
    PlayerCoreTestAccess::discPollTick(form().core());
    EXPECT_EQ(metadata(format), "1|Opening|Live");
    EXPECT_EQ(live->mode, 1);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
}

TEST_F(MprisPlayerTest, SeekingInAFileMovesItAndTheWindowFollows) {
    const auto file = addWave();
    ASSERT_EQ(
        playerctl({QStringLiteral("open"), QStringLiteral("file:///music/tune.wav")}).exitCode, 0);
    PlayerCoreTestAccess::fileProgressTick(form().core());
    EXPECT_EQ(ask(QStringLiteral("metadata mpris:length")), "20000000");

    ASSERT_EQ(playerctl({QStringLiteral("position"), QStringLiteral("5")}).exitCode, 0);
    EXPECT_EQ(file->positionMs, 5000);
    PlayerCoreTestAccess::fileProgressTick(form().core());
    EXPECT_EQ(ui().positionBar->position(), 25); // file mode shows the place on the bar
    EXPECT_EQ(positionUs(), 5'000'000);

    ASSERT_EQ(playerctl({QStringLiteral("position"), QStringLiteral("3+")}).exitCode, 0);
    EXPECT_EQ(file->positionMs, 8000);
    PlayerCoreTestAccess::fileProgressTick(form().core());
    EXPECT_EQ(ui().positionBar->position(), 40);
    EXPECT_EQ(positionUs(), 8'000'000);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
}

TEST_F(MprisPlayerTest, AFilesTagsNameItAndAFileWithoutTagsIsCalledByItsName) {
    const QString format = QStringLiteral("{{xesam:title}}|{{artist}}|{{album}}|{{xesam:url}}");
    const auto file = addWave();
    file->text = {{"Late Songs", ""}, {{"Night Train", "The Quiet Hours"}}};
    ASSERT_EQ(
        playerctl({QStringLiteral("open"), QStringLiteral("file:///music/tune.wav")}).exitCode, 0);
    PlayerCoreTestAccess::fileProgressTick(form().core());
    EXPECT_EQ(metadata(format), "Night Train|The Quiet Hours|Late Songs|file:///music/tune.wav");

    file->text = {};
    ASSERT_EQ(
        playerctl({QStringLiteral("open"), QStringLiteral("file:///music/tune.wav")}).exitCode, 0);
    PlayerCoreTestAccess::fileProgressTick(form().core());
    EXPECT_EQ(metadata(format), "tune.wav|||file:///music/tune.wav");
}

// What the desktop opens plays; each track of each medium has its own id; the disc loops.
TEST_F(MprisPlayerTest, AnOpenedFilePlaysAndEveryTrackOfEveryMediumHasItsOwnId) {
    const auto file = addWave();
    const QString id = QStringLiteral("{{mpris:trackid}}");
    EXPECT_EQ(ask(QStringLiteral("loop")), "Playlist");
    QStringList ids{metadata(id)};
    ASSERT_EQ(playerctl({QStringLiteral("next")}).exitCode, 0);
    PlayerCoreTestAccess::discPollTick(form().core());
    ids << metadata(id);
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(
            playerctl({QStringLiteral("open"), QStringLiteral("file:///music/tune.wav")}).exitCode,
            0);
        EXPECT_EQ(file->mode, 2);
        EXPECT_EQ(ask(QStringLiteral("status")), "Playing");
        ids << metadata(id);
    }
    ids.removeDuplicates();
    EXPECT_EQ(ids.size(), 4) << ids.join(QLatin1Char(' ')).toStdString();
}

// A file that cannot open while the disc plays: the player stands stopped at no place, and the
// desktop hears so, now and after the next tick.
TEST_F(MprisPlayerTest, AFailedOpenLeavesTheDesktopAStoppedPlayer) {
    ASSERT_EQ(playerctl({QStringLiteral("play")}).exitCode, 0);
    disc().advance(5000);
    PlayerCoreTestAccess::discPollTick(form().core());
    ASSERT_EQ(ask(QStringLiteral("status")), "Playing");
    ASSERT_EQ(playerctl({QStringLiteral("open"), QStringLiteral("file:///dev/zero")}).exitCode, 0);
    EXPECT_EQ(errors, QStringList({"Cannot open the file."}));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(ask(QStringLiteral("status")), "Stopped");
        EXPECT_EQ(positionUs(), 0);
        EXPECT_EQ(mpris::trackIdPath(binding_->currentTrack()).path(),
                  "/org/mpris/MediaPlayer2/TrackList/NoTrack");
        PlayerCoreTestAccess::fileProgressTick(form().core());
    }
    // The window too shows file mode with no file, and its keys that need a device do nothing,
    // nor does the desktop's Play.
    EXPECT_EQ(ui().trackCountLabel->text(), "File Mode");
    EXPECT_EQ(ui().trackLine->text(), "");
    EXPECT_EQ(ui().timeLabel->text(), "");
    EXPECT_EQ(ui().lamp->brushColor(), colorFromValue(LampColour::Stopped));
    EXPECT_FALSE(ui().playButton->isEnabled());
    for (int i = 0; i < 20; ++i) {
        pressKey(Qt::Key_P);
        pressKey(Qt::Key_BracketLeft);
    }
    playerctl({QStringLiteral("play")}); // the client refuses it itself: CanPlay is false
    EXPECT_EQ(ask(QStringLiteral("status")), "Stopped");
    EXPECT_EQ(errors, QStringList({"Cannot open the file."}));
}

// Play and PlayPause from the desktop play a paused disc on, whoever paused it.
TEST_F(MprisPlayerTest, PlayAndPlayPauseResumeAPausedDisc) {
    for (const char* command : {"play", "play-pause"}) {
        SCOPED_TRACE(command);
        ASSERT_EQ(playerctl({QStringLiteral("play")}).exitCode, 0);
        PlayerCoreTestAccess::discPollTick(form().core());
        form().core().pausePressed(); // the window's Pause
        PlayerCoreTestAccess::discPollTick(form().core());
        ASSERT_EQ(ask(QStringLiteral("status")), "Paused");
        ASSERT_EQ(playerctl({QString::fromLatin1(command)}).exitCode, 0);
        PlayerCoreTestAccess::discPollTick(form().core());
        EXPECT_EQ(ask(QStringLiteral("status")), "Playing");
        EXPECT_EQ(ui().lamp->brushColor(), colorFromValue(LampColour::Playing));
    }
}

} // namespace
