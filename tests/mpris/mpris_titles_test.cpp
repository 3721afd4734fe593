// SPDX-License-Identifier: GPL-3.0-or-later
// A disc without CD-Text named by the online lookup (a local server with recorded answers
// standing in for MusicBrainz and the Cover Art Archive), as the desktop's media controls show
// it on a private bus.
#include "frontends/mpris_binding.h"
#include "mpris/bus_fixture.h"
#include "support/form_fixture.h"
#include "titles/local_web_server.h"
#include "titles/title_answers.h"

#include <QFile>

namespace {

using mpris_test::ClientRun;

const QByteArray kCoverPath = "/release/f205627f-b70a-409d-adbe-66289b614e80/front-250";

class MprisTitlesTest : public FormFixture {
protected:
    void SetUp() override {
        FormFixture::SetUp();
        ASSERT_TRUE(bus_.started()) << "dbus-daemon did not start";
        ASSERT_TRUE(cacheDir_.isValid());
        savedCacheHome_ = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", cacheDir_.path().toUtf8());
        // The recorded answers' disc, each start in its sector.
        const DiscSectors sectors = titles_test::aerialSectors();
        const auto msOf = [](std::int64_t sector) {
            return static_cast<std::int32_t>((sector * 1000 + 74) / 75);
        };
        disc().tracks.clear();
        for (std::size_t i = 0; i < sectors.tracks.size(); ++i) {
            const std::int32_t end =
                msOf(i + 1 < sectors.tracks.size() ? sectors.tracks[i + 1].start : sectors.leadout);
            disc().tracks.push_back(
                {msOf(sectors.tracks[i].start), end - msOf(sectors.tracks[i].start)});
        }
        disc().positionMs = 2000;
        server_.answer("/ws/2/discid/",
                       {LocalWebServer::json(titles_test::answerFile("discid-aerial.json"))});
        LocalWebServer::Reply picture;
        picture.body = titles_test::coverPicture();
        server_.answer(kCoverPath, {picture});
        storeRaw(QStringLiteral("MusicBrainzServer"), server_.url().toString());
        storeRaw(QStringLiteral("CoverArtServer"), server_.url().toString());
        lookUpTitles = true;
        makeForm();
        binding_ = std::make_unique<MprisBinding>(form().core(), MprisBinding::WindowActions{},
                                                  bus_.connect(QStringLiteral("player")));
        ASSERT_TRUE(binding_->service().isRegistered());
        PlayerCoreTestAccess::discPollTick(form().core());
    }
    void TearDown() override {
        binding_.reset();
        FormFixture::TearDown();
        qputenv("XDG_CACHE_HOME", savedCacheHome_);
    }
    QString metadata(const QString& format) {
        const ClientRun run =
            bus_.run(QStringLiteral("playerctl"),
                     {QStringLiteral("--player=tonalia"), QStringLiteral("metadata"),
                      QStringLiteral("--format"), format});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        return run.out.trimmed();
    }

    mpris_test::PrivateBus bus_;
    LocalWebServer server_;
    std::unique_ptr<MprisBinding> binding_;

private:
    QTemporaryDir cacheDir_;
    QByteArray savedCacheHome_;
};

TEST_F(MprisTitlesTest, TheLookedUpNamesAndCoverReachTheDesktop) {
    const QString format = QStringLiteral(
        "{{xesam:trackNumber}}|{{xesam:title}}|{{artist}}|{{album}}|{{mpris:artUrl}}");
    // Numbers first; the names and the cover as they arrive.
    ASSERT_TRUE(mpris_test::spinUntil([&] { return !form().core().discCoverUrl().isEmpty(); }));
    const QUrl cover = form().core().discCoverUrl();
    ASSERT_TRUE(cover.isLocalFile());
    QFile picture(cover.toLocalFile());
    ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
    EXPECT_EQ(picture.readAll(), titles_test::coverPicture());
    EXPECT_EQ(metadata(format), "1|Prelude|Kate Bush|Aerial|" + cover.toString(QUrl::FullyEncoded));
    form().core().nextTrack();
    PlayerCoreTestAccess::discPollTick(form().core());
    EXPECT_EQ(metadata(format),
              "2|Prologue|Kate Bush|Aerial|" + cover.toString(QUrl::FullyEncoded));
}

} // namespace
