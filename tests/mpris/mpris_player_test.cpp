// The real player on a private bus: the window's core behind the desktop's media controls,
// driven by real D-Bus clients, and the window following what they ask.
#include "frontends/mpris_binding.h"
#include "mpris/bus_fixture.h"
#include "support/form_fixture.h"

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
        makeForm();
        form().core().discPollTick();
        binding_ = std::make_unique<MprisBinding>(
            form().core(),
            MprisBinding::WindowActions{[this] { ++raised_; }, [this] { form().close(); }},
            bus_.connect(QStringLiteral("player")));
        ASSERT_TRUE(binding_->service().isRegistered());
        form().core().discPollTick();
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

    mpris_test::PrivateBus bus_;
    std::unique_ptr<MprisBinding> binding_;
    int raised_ = 0;
};

TEST_F(MprisPlayerTest, PlayPauseFromTheDesktopPlaysTheDiscAndTheWindowFollows) {
    EXPECT_EQ(ask(QStringLiteral("status")), "Stopped");
    ASSERT_EQ(playerctl({QStringLiteral("play-pause")}).exitCode, 0);
    form().core().discPollTick();
    EXPECT_EQ(ui().lamp->brushColor(), colorFromValue(LampColour::Playing));
    EXPECT_TRUE(form().core().isPlaying());
    EXPECT_EQ(ask(QStringLiteral("status")), "Playing");

    ASSERT_EQ(playerctl({QStringLiteral("pause")}).exitCode, 0);
    form().core().discPollTick();
    EXPECT_EQ(ask(QStringLiteral("status")), "Paused");
}

TEST_F(MprisPlayerTest, NextMovesTheTrackAndTheMetadataFollows) {
    EXPECT_EQ(ask(QStringLiteral("metadata xesam:trackNumber")), "1");
    EXPECT_EQ(ask(QStringLiteral("metadata mpris:length")), "60000000");
    ASSERT_EQ(playerctl({QStringLiteral("next")}).exitCode, 0);
    form().core().discPollTick();
    EXPECT_EQ(ui().trackSelector->currentIndex(), 1);
    EXPECT_EQ(ask(QStringLiteral("metadata xesam:trackNumber")), "2");
    EXPECT_EQ(ask(QStringLiteral("metadata mpris:length")), "30000000");
}

TEST_F(MprisPlayerTest, PositionVolumeAndRaiseRunTheWindowsCommands) {
    ASSERT_EQ(playerctl({QStringLiteral("position"), QStringLiteral("10")}).exitCode, 0);
    EXPECT_EQ(disc().positionMs, 12000);
    form().core().discPollTick();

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

} // namespace
