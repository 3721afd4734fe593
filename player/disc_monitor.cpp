// The disc monitor: once a second in CD mode it reads the device and brings the window up to
// date. Commands only move the device and set flags; this tick shows what happened.
#include "platform/ui/app_title.h"
#include "shell/form1.h"

namespace {

bool isNotReadyOrOpen(std::uint8_t mode) {
    return mode == 0 || mode == 6;
}

} // namespace

// A disc that reports one track is a data disc only when that track holds no audio; a disc of a
// single audio track plays like any other.
bool TForm1::isDataDisc() {
    return MediaPlayer1.tracks() == 1 && !MediaPlayer1.trackIsAudio(1);
}

void TForm1::showDiscTotals() {
    Label1->setText(QString::number(ps.TrackCount) + QStringLiteral(" Tracks"));
    InitCombo();
    MediaPlayer1.setTimeFormat(TimeFormat::Milliseconds);
    SplitMinSec(MediaPlayer1.length(), ps.DispMin, ps.DispSec);
    Label2->setText(QStringLiteral("Total Play : ") + TimeText(ps.DispMin, ps.DispSec));
}

void TForm1::showNoPlayableDisc(const QString& why) {
    Time->setText(why);
    if (ps.ShowInfoOn) {
        app_title::set(why);
    }
    TrackInfo->setText(QStringLiteral("----------"));
    EjectButton->setEnabled(true);
}

void TForm1::readTrackFigures() {
    ps.TrackLenMs = MediaPlayer1.trackLength(ps.CurTrack);
    SplitMinSec(ps.TrackLenMs, ps.TrackMin, ps.TrackSec);
    TrackInfo->setText(QStringLiteral("Track: "));
    ps.DiscLenMs = MediaPlayer1.length();
    ps.TrackStartMs = MediaPlayer1.trackPosition(ps.CurTrack);
    ps.LastTrack = MediaPlayer1.tracks() == ps.CurTrack;
    // On the last track there is no next start; the figure is then never used.
    ps.NextStartMs = MediaPlayer1.trackPosition(ps.CurTrack + 1);
    ComboBox1->setCurrentIndex(ps.CurTrack - 1);
}

void TForm1::Timer1Timer() {
    // A. The mode, fresh.
    ps.Mode = MediaPlayer1.mode();

    // B. The first tick after the device was opened.
    if (ps.FirstPoll) {
        if (!isNotReadyOrOpen(ps.Mode) && !isDataDisc()) {
            butoane_activate();
            ps.TrackCount = static_cast<std::uint8_t>(MediaPlayer1.tracks());
            showDiscTotals();
        } else {
            butoane_dez();
            if (isDataDisc()) {
                ps.TrackCount = static_cast<std::uint8_t>(MediaPlayer1.tracks());
                showNoPlayableDisc(QStringLiteral("Data Disk"));
            } else {
                showNoPlayableDisc(QStringLiteral("No Disk"));
            }
            ProgressBar1->setPosition(0);
        }
        ps.PrevMode = ps.Mode;
        ps.FirstPoll = false;
    }

    // C. The mode changed since the last tick.
    if (ps.PrevMode != ps.Mode) {
        if (ps.PrevMode == 6) {
            // A medium arrived.
            ps.TrackCount = static_cast<std::uint8_t>(MediaPlayer1.tracks());
            if (isDataDisc()) {
                butoane_dez();
                showNoPlayableDisc(QStringLiteral("Data Disk"));
            } else {
                butoane_activate();
                InitCombo();
                TrackInfo->setText(QStringLiteral("Wait"));
                Time->setText(QStringLiteral("Loading... "));
                ProgressBar1->setPosition(0);
                Label1->setText(QString::number(ps.TrackCount) + QStringLiteral(" Tracks"));
                MediaPlayer1.setTimeFormat(TimeFormat::Milliseconds);
                ps.TrackDirty = true;
                SplitMinSec(MediaPlayer1.length(), ps.DispMin, ps.DispSec);
                Label2->setText(QStringLiteral("Total Play : ") + TimeText(ps.DispMin, ps.DispSec));
                MediaPlayer1.seekTo(MediaPlayer1.trackPosition(1));
                if (ps.AutoPlayOn) {
                    MediaPlayer1.play();
                }
            }
        }
        if (ps.Mode == 6) {
            // The tray has just opened.
            setLamp(clNavy);
            ComboBox1->clear();
            ps.CurTrack = 0;
            Time->setText(QStringLiteral("No Disk"));
            if (ps.ShowInfoOn) {
                app_title::set(QStringLiteral("No Disk"));
            }
            TrackInfo->setText(QStringLiteral("----------"));
            butoane_dez();
            EjectButton->setEnabled(true);
            Label1->setText(QString());
            Label2->setText(QString());
            ProgressBar1->setPosition(0);
        }
    }

    // D. The track and the time, while an audio disc is in (one track counted means a data
    // disc unless that track holds audio).
    if (!isNotReadyOrOpen(ps.Mode) && (ps.TrackCount != 1 || MediaPlayer1.trackIsAudio(1))) {
        updateTrackAndTime();
    }

    // F.
    ps.PrevMode = ps.Mode;
}

void TForm1::updateTrackAndTime() {
    // D.1 The current track's figures, when a command or a new disc made them stale.
    if (ps.TrackDirty) {
        ps.DispMin = 0;
        ps.DispSec = 0;
        ps.TrackDirty = false;
        ps.CurTrack = FindCurrentTrack(MediaPlayer1);
        readTrackFigures();
    }

    // D.2 At a track's end the shown time reaches 0:00 (counting down) or the track's length
    // (counting up): move the display on to the track now playing.
    const bool atZero = ps.DispMin == 0 && ps.DispSec == 0;
    const bool atLength = ps.DispMin == ps.TrackMin && ps.DispSec == ps.TrackSec;
    if ((atZero || atLength) && ps.Mode != 1) {
        ps.CurTrack = FindCurrentTrack(MediaPlayer1);
        setLamp(clLime);
        readTrackFigures();
    }

    // D.3 The time, elapsed or remaining.
    ps.PosMs = MediaPlayer1.position();
    std::int32_t shown;
    if (ps.TimeView == 1) {
        shown = ps.PosMs - ps.TrackStartMs;
    } else if (ps.LastTrack) {
        shown = ps.DiscLenMs - ps.PosMs;
    } else {
        shown = ps.NextStartMs - ps.PosMs;
    }
    SplitMinSec(shown, ps.DispMin, ps.DispSec);

    // D.4 Shown only while the position lies inside the current track.
    const std::int32_t intoTrack = ps.PosMs - ps.TrackStartMs;
    if (intoTrack < ps.TrackLenMs) {
        const QString time = TimeText(ps.DispMin, ps.DispSec);
        Time->setText(time);
        // E. The title shows the bar as the previous tick left it.
        if (ps.ShowInfoOn) {
            app_title::set(QStringLiteral("Track [") + QString::number(ps.CurTrack) +
                           QStringLiteral("] ") + time + QStringLiteral("   ") +
                           QString::number(ProgressBar1->position()) + QLatin1Char('%'));
        } else {
            app_title::set(kCaption);
        }
        ProgressBar1->setPosition(PercentOf(intoTrack, ps.TrackLenMs));
    }
}

void TForm1::InitCombo() {
    QStringList items;
    for (int i = 1; i <= ps.TrackCount; ++i) {
        items << QString::number(i);
    }
    ComboBox1->clear();
    ComboBox1->addItems(items);
    ComboBox1->setCurrentIndex(-1);
}
