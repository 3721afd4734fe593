// File mode: the "M" button switches between the CD and one media file, which plays through the
// same media player component with its own one-second progress timer.
#include "platform/ui/app_title.h"
#include "platform/ui/error_box.h"
#include "platform/ui/hints.h"
#include "shell/form1.h"

#include <QDir>

namespace {

const QString kMediaFilter =
    QStringLiteral("Supported media files |*.wav;*.mid;*.rmi;*.avi;*.mpg|Wave Files (*.wav)|*.wav|"
                   "Midi Files (*.mid; *.rmi)|*.mid;*.rmi|All files (*.*)|*.*");

// Where the system keeps its sounds, when it has such a folder.
QString systemSoundFolder() {
    const QString folder = QStringLiteral("/usr/share/sounds");
    return QDir(folder).exists() ? folder : QString();
}

} // namespace

void TForm1::ModeBtnClick() {
    if (ps.CdMode) {
        switchToFileMode();
    } else {
        switchToCdMode();
    }
}

void TForm1::switchToFileMode() {
    StopButtonClick();
    ComboBox1->clear();
    Label1->setText(QString());
    Label2->setText(QString());
    TrackInfo->setText(QString());
    Timer1->stop();
    Time->setText(QString());
    setLamp(clNavy);
    ProgressBar1->setPosition(0);
    MediaPlayer1.AutoRewind = true;
    for (SpeedButton* button : {PlayButton, PauseButton, StopButton, FfwdButton, RewButton,
                                PrTrackButton, NxtTrackButton}) {
        button->setEnabled(false);
    }
    ComboBox1->hide();
    Label1->setText(QStringLiteral("File Mode"));
    EjectButton->OnClick = handler(this, &TForm1::FileEjectButtonClick);
    hints::set(EjectButton, QStringLiteral("Open File"));
    PauseButton->OnClick = handler(this, &TForm1::FilePlayPauseButtonClick);
    ps.CdMode = false;
}

void TForm1::switchToCdMode() {
    // After a failed switch back no device is open; pressing M again simply retries the open.
    if (MediaPlayer1.isOpen()) {
        StopButtonClick();
    }
    ComboBox1->clear();
    Timer2->stop();
    MediaPlayer1.FileName.clear();
    MediaPlayer1.DeviceType = dtCDAudio;
    MediaPlayer1.open();
    Timer1->start();
    TrackInfo->setText(QStringLiteral("Track: "));
    ps.FirstPoll = true;
    ps.TrackDirty = true;
    setLamp(clNavy);
    ProgressBar1->setPosition(0);
    MediaPlayer1.AutoRewind = false;
    ComboBox1->show();
    EjectButton->OnClick = handler(this, &TForm1::EjectButtonClick);
    hints::set(EjectButton, QStringLiteral("Eject"));
    Label1->setText(QString());
    PlayButton->OnClick = handler(this, &TForm1::PlayPauseButtonClick);
    PauseButton->OnClick = handler(this, &TForm1::PlayPauseButtonClick);
    ps.CdMode = true;
}

void TForm1::FileEjectButtonClick() {
    const std::optional<QString> chosen =
        deps.dialogs->openFile(this, OpenDialogOptions{QStringLiteral("Open File"), kMediaFilter,
                                                       systemSoundFolder(), lastMediaChoice});
    if (!chosen) {
        return;
    }
    lastMediaChoice = *chosen;
    MediaPlayer1.FileName = chosen->toStdString();
    MediaPlayer1.DeviceType = dtAutoSelect;
    MediaPlayer1.open();
    if (ps.AutoPlayOn) {
        MediaPlayer1.play();
        setLamp(clLime);
    }
    PlayButton->setEnabled(true);
    PauseButton->setEnabled(true);
    StopButton->setEnabled(true);
    Timer2->start();
}

void TForm1::FilePlayPauseButtonClick() {
    ps.Mode = MediaPlayer1.mode();
    if (ps.Mode == 2) {
        MediaPlayer1.pauseToggle();
        setLamp(clYellow);
    } else {
        MediaPlayer1.resume();
        setLamp(clLime);
    }
}

void TForm1::Timer2Timer() {
    // After a failed open there is nothing to follow until a file is opened.
    if (!MediaPlayer1.isOpen()) {
        return;
    }
    ps.Mode = MediaPlayer1.mode();
    ps.DispMin = 0;
    ps.DispSec = 0;

    SplitMinSec(MediaPlayer1.length(), ps.TrackMin, ps.TrackSec);
    ps.TrackLenMs = MediaPlayer1.trackLength(1);
    ps.TrackStartMs = MediaPlayer1.trackPosition(1);
    ps.PosMs = MediaPlayer1.position();

    if (ps.TimeView == 1) {
        SplitMinSec(ps.PosMs - ps.TrackStartMs, ps.DispMin, ps.DispSec);
    } else {
        SplitMinSec(ps.TrackLenMs - ps.PosMs, ps.DispMin, ps.DispSec);
    }

    const std::int32_t played = ps.PosMs - ps.TrackStartMs;
    if (!(played < ps.TrackLenMs)) {
        // The end of the file.
        TrackInfo->setText(QString());
        Time->setText(QString());
        ProgressBar1->setPosition(0);
        app_title::set(kCaption);
        return;
    }

    const QString percent = QString::number(ProgressBar1->position()) + QLatin1Char('%');
    TrackInfo->setText(percent);
    if (ps.ShowInfoOn) {
        app_title::set(TimeText(ps.DispMin, ps.DispSec) + QStringLiteral("     ") + percent);
    } else {
        app_title::set(kCaption);
    }
    ProgressBar1->setPosition(PercentOf(played, ps.TrackLenMs));
}
