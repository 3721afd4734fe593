// SPDX-License-Identifier: GPL-3.0-or-later
// File mode on a real window: the switch both ways, opening a file, its progress and its keys.
#include "platform/ui/app_title.h"
#include "support/form_fixture.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace {

const QString kWave = QStringLiteral("/music/tune.wav");

class FileModeTest : public FormFixture {
protected:
    void SetUp() override {
        FormFixture::SetUp();
        disc().tracks = FakeDisc::audioDisc({60000, 30000, 90000, 8000});
        disc().positionMs = 2000;
        file = std::make_shared<FakeDisc>();
        file->tracks = {{0, 20000, true}}; // the file is track 1
        devices->files[kWave.toStdString()] = file;
    }
    MainWindow& startInFileMode(bool showInfo = false) {
        storeRaw("ShowInfo", showInfo ? "1" : "0");
        MainWindow& f = makeForm();
        f.core().discPollTick();
        f.core().switchMode();
        return f;
    }
    void openFile(const QString& path) {
        dialogs->files.push_back(path);
        form().controls().ejectButton->click();
    }
    std::shared_ptr<FakeDisc> file;
};

TEST_F(FileModeTest, SwitchingToFileModeAndBackShowsTheDiscAsOnAFreshStart) {
    MainWindow& f = startInFileMode();
    EXPECT_FALSE(ps(f).cdMode);
    EXPECT_EQ(f.controls().trackCountLabel->text(), "File Mode");
    EXPECT_EQ(f.controls().totalTimeLabel->text(), "");
    EXPECT_EQ(f.controls().timeLabel->text(), "");
    EXPECT_TRUE(f.controls().trackSelector->isHidden());
    EXPECT_FALSE(PlayerCoreTestAccess::discPollRunning(f.core()));
    EXPECT_FALSE(f.controls().playButton->isEnabled());
    EXPECT_TRUE(f.controls().ejectButton->isEnabled());
    EXPECT_EQ(f.controls().ejectButton->toolTip(), "Open File");

    openFile(kWave);
    EXPECT_EQ(dialogs->fileRequests.back().title, "Open File");
    EXPECT_TRUE(dialogs->fileRequests.back().filter.startsWith("Supported media files |*.wav"));
    f.core().switchMode();
    EXPECT_TRUE(ps(f).cdMode);
    EXPECT_EQ(PlayerCoreTestAccess::mediaPlayer(f.core()).kind(), MediaKind::CdAudio);
    EXPECT_TRUE(PlayerCoreTestAccess::mediaPlayer(f.core()).fileName().empty());
    EXPECT_FALSE(f.controls().trackSelector->isHidden());
    EXPECT_FALSE(PlayerCoreTestAccess::fileProgressRunning(f.core()));
    EXPECT_TRUE(PlayerCoreTestAccess::discPollRunning(f.core()));
    EXPECT_EQ(f.controls().ejectButton->toolTip(), "Eject");
    f.core().discPollTick();
    EXPECT_EQ(f.controls().trackCountLabel->text(), "4 Tracks");
    EXPECT_EQ(f.controls().totalTimeLabel->text(), "Total Play : 3:10");
    EXPECT_EQ(f.controls().trackSelector->count(), 4);
    EXPECT_EQ(f.controls().trackLine->text(), "Track: ");
    EXPECT_EQ(f.controls().timeLabel->text(), "0:00");
    // The Eject button is the tray's again.
    disc().clearCalls();
    f.controls().ejectButton->click();
    EXPECT_EQ(disc().calls, (std::vector<std::string>{"open door"}));
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
}

TEST_F(FileModeTest, OpeningAFileAndFollowingIt) {
    storeRaw("AutoPlay", "1");
    MainWindow& f = startInFileMode(true);
    openFile(kWave);
    EXPECT_EQ(file->mode, 2);
    EXPECT_EQ(f.controls().lamp->brushColor(), colorFromValue(LampColour::Playing));
    EXPECT_TRUE(f.controls().playButton->isEnabled());
    EXPECT_TRUE(f.controls().pauseButton->isEnabled());
    EXPECT_TRUE(f.controls().stopButton->isEnabled());
    EXPECT_FALSE(f.controls().nextTrackButton->isEnabled());
    EXPECT_TRUE(PlayerCoreTestAccess::fileProgressRunning(f.core()));

    file->advance(5000); // 5 s of 20: 25%
    f.core().fileProgressTick();
    EXPECT_EQ(f.controls().trackLine->text(), "0%");
    EXPECT_EQ(f.controls().timeLabel->text(), "");
    EXPECT_EQ(app_title::get(), "0:05     0%");
    EXPECT_EQ(f.controls().positionBar->position(), 25);
    file->advance(2000);
    f.core().fileProgressTick();
    EXPECT_EQ(f.controls().trackLine->text(), "25%");
    EXPECT_EQ(app_title::get(), "0:07     25%");
    // Remaining time counts from the file's length.
    f.core().toggleTimeView();
    f.core().fileProgressTick();
    EXPECT_EQ(app_title::get(), "0:13     35%");
    // Without the setting the title is the caption.
    ps(f).showInfoInTitle = false;
    f.core().fileProgressTick();
    EXPECT_EQ(app_title::get(), "Tonalia 3.0");
    // The end: the lines empty, the bar back at 0.
    file->advance(60000);
    f.core().fileProgressTick();
    EXPECT_EQ(file->mode, 1);
    EXPECT_EQ(f.controls().trackLine->text(), "");
    EXPECT_EQ(f.controls().positionBar->position(), 0);
    // Play at the end starts the file again (it rewinds by itself in file mode).
    file->clearCalls();
    f.controls().playButton->click();
    EXPECT_EQ(file->calls, (std::vector<std::string>{"seek 0", "play"}));
}

TEST_F(FileModeTest, TheButtonsAndKeysInFileMode) {
    MainWindow& f = startInFileMode();
    openFile(kWave);
    file->clearCalls();
    // The Pause button has the file's handler: it resumes (or plays) when not playing.
    f.controls().pauseButton->click();
    EXPECT_EQ(file->mode, 2);
    EXPECT_EQ(f.controls().lamp->brushColor(), colorFromValue(LampColour::Playing));
    f.controls().pauseButton->click();
    EXPECT_EQ(file->mode, 5);
    EXPECT_EQ(f.controls().lamp->brushColor(), colorFromValue(LampColour::Paused));
    f.controls().pauseButton->click();
    EXPECT_EQ(file->mode, 2);
    // P runs the CD play/pause handler on the file, with the mode the timer last read.
    f.core().fileProgressTick();
    pressKey(Qt::Key_P);
    EXPECT_EQ(file->mode, 5);
    // The key stays on the CD handler: while paused it does nothing.
    f.core().fileProgressTick();
    pressKey(Qt::Key_P);
    EXPECT_EQ(file->mode, 5);
    EXPECT_EQ(file->calls,
              (std::vector<std::string>{"resume", "play", "pause", "resume", "pause"}));
}

TEST_F(FileModeTest, CancellingTheDialogLeavesTheFilePlaying) {
    storeRaw("AutoPlay", "1");
    MainWindow& f = startInFileMode();
    openFile(kWave);
    f.controls().ejectButton->click(); // no answer queued: cancelled
    EXPECT_EQ(file->mode, 2);
    EXPECT_TRUE(PlayerCoreTestAccess::mediaPlayer(f.core()).isOpen());
    EXPECT_EQ(dialogs->fileRequests.back().previous, kWave); // it opened on the last choice
}

TEST_F(FileModeTest, ABrokenFileIsReportedAndLeavesNoDeviceOpen) {
    MainWindow& f = startInFileMode();
    devices->fileError = "This file is not a wave file";
    openFile(QStringLiteral("/music/notes.txt.wav"));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0], "This file is not a wave file.");
    EXPECT_FALSE(PlayerCoreTestAccess::mediaPlayer(f.core()).isOpen());
    EXPECT_FALSE(f.controls().playButton->isEnabled());
    // The progress timer stays quiet without a device.
    f.core().fileProgressTick();
    EXPECT_EQ(errors.size(), 1);
}

TEST_F(FileModeTest, AFailedSwitchBackCanBeRetried) {
    MainWindow& f = startInFileMode();
    devices->driveBusy = true;
    f.controls().modeButton->click();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_FALSE(PlayerCoreTestAccess::mediaPlayer(f.core()).isOpen());
    EXPECT_FALSE(ps(f).cdMode);
    EXPECT_FALSE(PlayerCoreTestAccess::discPollRunning(f.core()));
    devices->driveBusy = false;
    f.controls().modeButton->click();
    EXPECT_EQ(errors.size(), 1);
    EXPECT_TRUE(ps(f).cdMode);
    EXPECT_TRUE(PlayerCoreTestAccess::mediaPlayer(f.core()).isOpen());
    f.core().discPollTick();
    EXPECT_EQ(f.controls().trackCountLabel->text(), "4 Tracks");
}

TEST_F(FileModeTest, AFileOfZeroLengthShowsAsEnded) {
    // At its end from the start: no percentage, the bar at 0, the caption in the taskbar.
    file->tracks = {{0, 0, true}};
    MainWindow& f = startInFileMode(true);
    openFile(kWave);
    f.controls().trackLine->setText(QStringLiteral("40%"));
    f.controls().positionBar->setPosition(40);
    app_title::set(QStringLiteral("0:10     40%"));
    f.core().fileProgressTick();
    EXPECT_EQ(f.controls().trackLine->text(), "");
    EXPECT_EQ(f.controls().timeLabel->text(), "");
    EXPECT_EQ(f.controls().positionBar->position(), 0);
    EXPECT_EQ(app_title::get(), "Tonalia 3.0");
    EXPECT_TRUE(errors.isEmpty());
}

} // namespace

// A file dropped on the window opens as the desktop's "open" opens it; what is no local file is
// refused at the door.
TEST_F(FileModeTest, AFileDroppedOnTheWindowOpensInFileMode) {
    MainWindow& f = makeForm();
    f.core().discPollTick();
    // Drags the data over the window and drops it there when the window takes it; whether it did.
    const auto dropOnWindow = [&f](QMimeData& data) {
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&f, &enter);
        if (!enter.isAccepted()) {
            return false;
        }
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&f, &drop);
        return true;
    };
    QMimeData remote;
    remote.setUrls({QUrl(QStringLiteral("https://example.org/tune.wav"))});
    EXPECT_FALSE(dropOnWindow(remote));

    QMimeData local;
    local.setUrls({QUrl::fromLocalFile(kWave)});
    EXPECT_TRUE(dropOnWindow(local));
    EXPECT_FALSE(ps(f).cdMode);
    EXPECT_EQ(f.controls().trackCountLabel->text(), "File Mode");
    EXPECT_EQ(PlayerCoreTestAccess::mediaPlayer(f.core()).fileName(), kWave.toStdString());
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();

    // A name that is not UTF-8, as a file manager's URI list percent-encodes it (Latin-1 e-acute),
    // opens the file it names.
    const std::string latin = "/music/caf\xE9.wav";
    devices->files[latin] = file;
    QMimeData fromFileManager;
    fromFileManager.setData(QStringLiteral("text/uri-list"), "file:///music/caf%E9.wav\r\n");
    EXPECT_TRUE(dropOnWindow(fromFileManager));
    EXPECT_EQ(PlayerCoreTestAccess::mediaPlayer(f.core()).fileName(), latin);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();

    // A disc image dropped on the window becomes the disc, back in CD mode.
    auto image = std::make_shared<FakeDisc>();
    image->tracks = FakeDisc::audioDisc({40000, 20000});
    devices->discs["/discs/live.cue"] = image;
    QMimeData imageData;
    imageData.setUrls({QUrl::fromLocalFile(QStringLiteral("/discs/live.cue"))});
    EXPECT_TRUE(dropOnWindow(imageData));
    f.core().discPollTick();
    EXPECT_TRUE(ps(f).cdMode);
    EXPECT_EQ(devices->chosenDisc, "/discs/live.cue");
    EXPECT_EQ(f.controls().trackCountLabel->text(), "2 Tracks");
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
}
