// SPDX-License-Identifier: GPL-3.0-or-later
// The player core on the real CD device and disc images: the track selector's list and hint from
// a cue sheet's TITLE and PERFORMER lines, a disc image opened as the disc the way the desktop
// opens one, and seeking within a track as the desktop asks.
#include "cd_images.h"
#include "platform/media/system_devices.h"
#include "support/core_fixture.h"

#include <QFile>

namespace {

using cd_test::ImageCopies;

class CdTitles : public CoreFixture {
protected:
    // The core on the real devices, with the drive the command line would name.
    PlayerCore& startOn(const std::string& drive) {
        devices.reset();
        realCore_.reset();
        window = FakeWindow();
        realCore_ =
            std::make_unique<PlayerCore>(PlayerDevices{makeSystemDevices(drive), sound}, dialogs);
        realCore_->attachWindow(&window);
        watch(*realCore_);
        realCore_->start();
        PlayerCoreTestAccess::discPollTick(*realCore_);
        return *realCore_;
    }
    void TearDown() override {
        realCore_.reset();
        CoreFixture::TearDown();
    }
    std::unique_ptr<PlayerCore> realCore_;
};

TEST_F(CdTitles, ACueSheetsTitlesShowInTheSelector) {
    ImageCopies discs({"album.cue", "Album (Disc 1).bin", "motorola.cue", "motorola.raw"});
    struct Case {
        std::string image;
        QStringList listed;
        QString hint, album;
    };
    for (const Case& c : {Case{"album.cue",
                               {"1  One", "2  Two", "3  Three"},
                               "Select track\nOne - Player 1",
                               "Layouts"},
                          Case{"motorola.cue", {}, "Select track", ""}}) {
        SCOPED_TRACE(c.image);
        PlayerCore& core = startOn(discs.path(c.image));
        EXPECT_EQ(shown().selectorItems, QStringList({"1", "2", "3"}));
        EXPECT_EQ(shown().selectorListItems, c.listed);
        EXPECT_EQ(shown().selectorHint, c.hint);
        EXPECT_EQ(disc_titles::discTitle(core.discText()), c.album);
        EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("; ").toStdString();
        realCore_.reset();
    }
}

TEST_F(CdTitles, ADiscImageOpensAsTheDiscAndABrokenOneIsReported) {
    ImageCopies discs(
        {"album.cue", "Album (Disc 1).bin", "audio.cue", "audio.bin", "missing-wave.cue"});
    PlayerCore& core = startOn(discs.path("audio.cue"));
    ASSERT_EQ(shown().trackCount, "3 Tracks");

    const QString album = QString::fromStdString(discs.path("album.cue"));
    core.open(QFile::encodeName(album), OpenRequest::byName());
    PlayerCoreTestAccess::discPollTick(core);
    EXPECT_TRUE(core.inCdMode());
    EXPECT_EQ(shown().selectorListItems, QStringList({"1  One", "2  Two", "3  Three"}));
    EXPECT_EQ(shown().selectorHint, "Select track\nOne - Player 1");

    // The same image again: the device holds it locked, and lets it go for the new opening.
    core.nextTrack();
    PlayerCoreTestAccess::discPollTick(core);
    core.open(QFile::encodeName(album), OpenRequest::byName());
    PlayerCoreTestAccess::discPollTick(core);
    EXPECT_EQ(core.currentTrack(), 1);
    EXPECT_EQ(shown().selectorHint, "Select track\nOne - Player 1");
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("; ").toStdString();

    // A sheet whose file is missing: said so, and the album is opened again.
    const QString broken = QString::fromStdString(discs.path("missing-wave.cue"));
    core.open(QFile::encodeName(broken), OpenRequest::byName());
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors[0].startsWith("Cannot open " + broken + ": "))
        << dialogs.errors[0].toStdString();
    EXPECT_TRUE(dialogs.errors[0].contains("absent.flac")) << dialogs.errors[0].toStdString();
    PlayerCoreTestAccess::discPollTick(core);
    EXPECT_TRUE(core.inCdMode());
    EXPECT_EQ(shown().trackCount, "3 Tracks");
    EXPECT_EQ(shown().selectorListItems, QStringList({"1  One", "2  Two", "3  Three"}));
    EXPECT_EQ(dialogs.errors.size(), 1);
}

// A disc image whose name is not UTF-8 (Latin-1, as a desktop's URL percent-encodes it) opens as
// the disc; a missing one is reported with its name as the toolkit shows such a name.
TEST_F(CdTitles, ADiscImageWhoseNameIsNotUtf8OpensAsTheDisc) {
    ImageCopies discs({"audio.cue", "audio.bin", "album.cue", "Album (Disc 1).bin"});
    const std::string latin = discs.path("\xC0 la d\xE9mo.cue");
    std::filesystem::copy_file(discs.path("album.cue"), latin);
    PlayerCore& core = startOn(discs.path("audio.cue"));
    ASSERT_EQ(shown().trackCount, "3 Tracks");

    core.open(QByteArray::fromStdString(latin), OpenRequest::byName());
    PlayerCoreTestAccess::discPollTick(core);
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("; ").toStdString();
    EXPECT_TRUE(core.inCdMode());
    EXPECT_EQ(shown().selectorListItems, QStringList({"1  One", "2  Two", "3  Three"}));

    const QByteArray missing = QByteArray::fromStdString(discs.path("\xE9t\xE9.cue"));
    core.open(missing, OpenRequest::byName());
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors[0].startsWith("Cannot open " + QFile::decodeName(missing) + ": "))
        << dialogs.errors[0].toStdString();
}

TEST_F(CdTitles, SeekingOnAStoppedDiscShowsTheNewPlaceAtTheNextTick) {
    ImageCopies discs({"audio.cue", "audio.bin"});
    PlayerCore& core = startOn(discs.path("audio.cue"));
    core.nextTrack(); // track 2: 160 frames in, 113 frames long
    PlayerCoreTestAccess::discPollTick(core);
    ASSERT_EQ(core.currentTrack(), 2);
    core.seekInTrack(1000);
    PlayerCoreTestAccess::discPollTick(core);
    EXPECT_EQ(core.mode(), DeviceMode::Stopped);
    EXPECT_EQ(shown().time, "0:01");
    EXPECT_NEAR(core.positionInTrackMs(), 1000, 14); // to the frame
    PlayerCoreTestAccess::discPollTick(core);
    EXPECT_EQ(shown().time, "0:01");
    EXPECT_EQ(core.currentTrack(), 2);
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("; ").toStdString();
}

} // namespace
