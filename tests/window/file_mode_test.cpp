// File mode on a real window: the switch both ways, opening a file, its progress and its keys.
#include "platform/ui/app_title.h"
#include "support/form_fixture.h"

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
    TForm1& startInFileMode(bool showInfo = false) {
        storeRaw("ShowInfo", showInfo ? "1" : "0");
        TForm1& f = makeForm();
        f.Timer1Timer();
        f.ModeBtnClick();
        return f;
    }
    void openFile(const QString& path) {
        dialogs->files.push_back(path);
        form().EjectButton->click();
    }
    std::shared_ptr<FakeDisc> file;
};

TEST_F(FileModeTest, SwitchingToFileModeAndBackShowsTheDiscAsOnAFreshStart) {
    TForm1& f = startInFileMode();
    EXPECT_FALSE(f.ps.CdMode);
    EXPECT_EQ(f.Label1->text(), "File Mode");
    EXPECT_EQ(f.Label2->text(), "");
    EXPECT_EQ(f.Time->text(), "");
    EXPECT_TRUE(f.ComboBox1->isHidden());
    EXPECT_FALSE(f.Timer1->isActive());
    EXPECT_TRUE(f.MediaPlayer1.AutoRewind);
    EXPECT_FALSE(f.PlayButton->isEnabled());
    EXPECT_TRUE(f.EjectButton->isEnabled());
    EXPECT_EQ(f.EjectButton->toolTip(), "Open File");

    openFile(kWave);
    EXPECT_EQ(dialogs->fileRequests.back().title, "Open File");
    EXPECT_TRUE(dialogs->fileRequests.back().filter.startsWith("Supported media files |*.wav"));
    f.ModeBtnClick();
    EXPECT_TRUE(f.ps.CdMode);
    EXPECT_EQ(f.MediaPlayer1.DeviceType, dtCDAudio);
    EXPECT_TRUE(f.MediaPlayer1.FileName.empty());
    EXPECT_FALSE(f.MediaPlayer1.AutoRewind);
    EXPECT_FALSE(f.ComboBox1->isHidden());
    EXPECT_FALSE(f.Timer2->isActive());
    EXPECT_TRUE(f.Timer1->isActive());
    EXPECT_EQ(f.EjectButton->toolTip(), "Eject");
    f.Timer1Timer();
    EXPECT_EQ(f.Label1->text(), "4 Tracks");
    EXPECT_EQ(f.Label2->text(), "Total Play : 3:10");
    EXPECT_EQ(f.ComboBox1->count(), 4);
    EXPECT_EQ(f.TrackInfo->text(), "Track: ");
    EXPECT_EQ(f.Time->text(), "0:00");
    // The Eject button is the tray's again.
    disc().clearCalls();
    f.EjectButton->click();
    EXPECT_EQ(disc().calls, (std::vector<std::string>{"open door"}));
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
}

TEST_F(FileModeTest, OpeningAFileAndFollowingIt) {
    storeRaw("AutoPlay", "1");
    TForm1& f = startInFileMode(true);
    openFile(kWave);
    EXPECT_EQ(file->mode, 2);
    EXPECT_EQ(f.Shape1->brushColor(), colorFromValue(clLime));
    EXPECT_TRUE(f.PlayButton->isEnabled());
    EXPECT_TRUE(f.PauseButton->isEnabled());
    EXPECT_TRUE(f.StopButton->isEnabled());
    EXPECT_FALSE(f.NxtTrackButton->isEnabled());
    EXPECT_TRUE(f.Timer2->isActive());

    file->advance(5000); // 5 s of 20: 25%
    f.Timer2Timer();
    EXPECT_EQ(f.TrackInfo->text(), "0%");
    EXPECT_EQ(f.Time->text(), "");
    EXPECT_EQ(app_title::get(), "0:05     0%");
    EXPECT_EQ(f.ProgressBar1->position(), 25);
    file->advance(2000);
    f.Timer2Timer();
    EXPECT_EQ(f.TrackInfo->text(), "25%");
    EXPECT_EQ(app_title::get(), "0:07     25%");
    // Remaining time counts from the file's length.
    f.TimeClick();
    f.Timer2Timer();
    EXPECT_EQ(app_title::get(), "0:13     35%");
    // Without the setting the title is the caption.
    f.ps.ShowInfoOn = false;
    f.Timer2Timer();
    EXPECT_EQ(app_title::get(), "Tonalia 3.0");
    // The end: the lines empty, the bar back at 0.
    file->advance(60000);
    f.Timer2Timer();
    EXPECT_EQ(file->mode, 1);
    EXPECT_EQ(f.TrackInfo->text(), "");
    EXPECT_EQ(f.ProgressBar1->position(), 0);
    // Play at the end starts the file again (it rewinds by itself in file mode).
    file->clearCalls();
    f.PlayButton->click();
    EXPECT_EQ(file->calls, (std::vector<std::string>{"seek 0", "play"}));
}

TEST_F(FileModeTest, TheButtonsAndKeysInFileMode) {
    TForm1& f = startInFileMode();
    openFile(kWave);
    file->clearCalls();
    // The Pause button has the file's handler: it resumes (or plays) when not playing.
    f.PauseButton->click();
    EXPECT_EQ(file->mode, 2);
    EXPECT_EQ(f.Shape1->brushColor(), colorFromValue(clLime));
    f.PauseButton->click();
    EXPECT_EQ(file->mode, 5);
    EXPECT_EQ(f.Shape1->brushColor(), colorFromValue(clYellow));
    f.PauseButton->click();
    EXPECT_EQ(file->mode, 2);
    // P runs the CD play/pause handler on the file, with the mode the timer last read.
    f.Timer2Timer();
    pressKey(Qt::Key_P);
    EXPECT_EQ(file->mode, 5);
    // The key stays on the CD handler: while paused it does nothing.
    f.Timer2Timer();
    pressKey(Qt::Key_P);
    EXPECT_EQ(file->mode, 5);
    EXPECT_EQ(file->calls,
              (std::vector<std::string>{"resume", "play", "pause", "resume", "pause"}));
}

TEST_F(FileModeTest, CancellingTheDialogLeavesTheFilePlaying) {
    storeRaw("AutoPlay", "1");
    TForm1& f = startInFileMode();
    openFile(kWave);
    f.EjectButton->click(); // no answer queued: cancelled
    EXPECT_EQ(file->mode, 2);
    EXPECT_TRUE(f.MediaPlayer1.isOpen());
    EXPECT_EQ(dialogs->fileRequests.back().previous, kWave); // it opened on the last choice
}

TEST_F(FileModeTest, ABrokenFileIsReportedAndLeavesNoDeviceOpen) {
    TForm1& f = startInFileMode();
    devices->fileError = "This file is not a wave file";
    openFile(QStringLiteral("/music/notes.txt.wav"));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0], "This file is not a wave file.");
    EXPECT_FALSE(f.MediaPlayer1.isOpen());
    EXPECT_FALSE(f.PlayButton->isEnabled());
    // The progress timer stays quiet without a device.
    f.Timer2->start();
    f.Timer2Timer();
    EXPECT_EQ(errors.size(), 1);
}

TEST_F(FileModeTest, AFailedSwitchBackCanBeRetried) {
    TForm1& f = startInFileMode();
    devices->driveBusy = true;
    f.ModeBtn->click();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_FALSE(f.MediaPlayer1.isOpen());
    EXPECT_FALSE(f.ps.CdMode);
    EXPECT_FALSE(f.Timer1->isActive());
    devices->driveBusy = false;
    f.ModeBtn->click();
    EXPECT_EQ(errors.size(), 1);
    EXPECT_TRUE(f.ps.CdMode);
    EXPECT_TRUE(f.MediaPlayer1.isOpen());
    f.Timer1Timer();
    EXPECT_EQ(f.Label1->text(), "4 Tracks");
}

TEST_F(FileModeTest, AFileOfZeroLengthShowsTheBarAtZero) {
    file->tracks = {{0, 0, true}};
    TForm1& f = startInFileMode();
    openFile(kWave);
    f.ps.TimeView = 1;
    f.ProgressBar1->setPosition(40);
    f.Timer2Timer();
    EXPECT_EQ(f.ProgressBar1->position(), 0);
    EXPECT_TRUE(errors.isEmpty());
}

} // namespace
