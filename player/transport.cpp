// The transport commands of CD mode. Each moves the device and sets flags; the monitor's next
// tick shows the result. They act on the mode the monitor last stored, except seek.
#include "platform/ui/app_title.h"
#include "shell/form1.h"

void TForm1::PlayPauseButtonClick() {
    if (ps.Mode == 2) {
        MediaPlayer1.pauseToggle();
        setLamp(clYellow);
    } else if (ps.Mode == 1) {
        MediaPlayer1.play();
        setLamp(clLime);
    }
}

void TForm1::StopButtonClick() {
    MediaPlayer1.stop();
    MediaPlayer1.seekTo(MediaPlayer1.trackPosition(ps.CurTrack));
    setLamp(clNavy);
}

void TForm1::EjectButtonClick() {
    if (ps.DoorOpen) {
        // The program opened the tray, so the same command closes it.
        CloseDoor(ps, MediaPlayer1.deviceId());
        return;
    }
    ComboBox1->clear();
    Time->setText(QStringLiteral("No Disk"));
    if (ps.ShowInfoOn) {
        app_title::set(QStringLiteral("No Disk"));
    }
    TrackInfo->setText(QStringLiteral("----------"));
    ProgressBar1->setPosition(0);
    EjectButton->setEnabled(true);
    ps.TrackDirty = true;
    setLamp(clNavy);
    ps.DoorOpen = true;
    MediaPlayer1.eject();
}

void TForm1::stepBy(std::int32_t deltaMs) {
    const std::uint8_t before = ps.Mode;
    ps.TrackDirty = true;
    MediaPlayer1.pauseToggle();
    const std::int32_t from = MediaPlayer1.position();
    // Signed 32-bit arithmetic without clamping: the device refuses a place off the disc.
    MediaPlayer1.seekTo(static_cast<std::int32_t>(static_cast<std::uint32_t>(from) +
                                                  static_cast<std::uint32_t>(deltaMs)));
    if (before == 2) {
        MediaPlayer1.play();
    }
}

void TForm1::RewButtonClick() {
    stepBy(-static_cast<std::int32_t>(ps.SeekSecs) * 1000);
}

void TForm1::FfwdButtonClick() {
    stepBy(static_cast<std::int32_t>(ps.SeekSecs) * 1000);
}

void TForm1::PrTrackButtonClick() {
    ps.TrackDirty = true;
    MediaPlayer1.pauseToggle();
    if (ps.CurTrack == 0 || ps.CurTrack == 1) {
        MediaPlayer1.seekTo(MediaPlayer1.trackPosition(MediaPlayer1.tracks()));
        ps.LastTrack = true;
    } else {
        MediaPlayer1.seekTo(MediaPlayer1.trackPosition(ps.CurTrack - 1));
        ps.LastTrack = false;
    }
    if (ps.Mode == 2) {
        MediaPlayer1.resume();
    }
    ps.DispMin = 0;
    ps.DispSec = 0;
}

void TForm1::NxtTrackButtonClick() {
    ProgressBar1->setPosition(0);
    MediaPlayer1.pauseToggle();
    ps.LastTrack = false;
    ps.TrackDirty = true;
    if (MediaPlayer1.tracks() > ps.CurTrack) {
        MediaPlayer1.seekTo(MediaPlayer1.trackPosition(ps.CurTrack + 1));
    } else {
        MediaPlayer1.seekTo(MediaPlayer1.trackPosition(1));
    }
    if (ps.Mode == 2) {
        MediaPlayer1.resume();
    }
}

void TForm1::ComboBox1Change() {
    const int index = ComboBox1->currentIndex();
    if (index + 1 == ps.CurTrack) {
        return;
    }
    MediaPlayer1.stop();
    MediaPlayer1.seekTo(MediaPlayer1.trackPosition(index + 1));
    ps.TrackDirty = true;
    MediaPlayer1.play();
}

void TForm1::seek(int x) {
    bool playAfter = false;
    if (MediaPlayer1.mode() != 1) {
        MediaPlayer1.pauseToggle();
        playAfter = true;
    }
    const std::int32_t into =
        ScaledRound(x, MediaPlayer1.trackLength(ps.CurTrack), ProgressBar1->width());
    MediaPlayer1.seekTo(MediaPlayer1.trackPosition(ps.CurTrack) + into);
    if (playAfter) {
        MediaPlayer1.play();
    }
}

void TForm1::TimeClick() {
    ps.TimeView = ps.TimeView == 1 ? 0 : 1;
}
