// Start-up of the main window: opening the CD device, applying the stored settings, and the
// retry while another program holds the drive.
#include "platform/ui/error_box.h"
#include "shell/form1.h"

void TForm1::FormCreate() {
    try {
        MediaPlayer1.DeviceType = dtCDAudio;
        MediaPlayer1.open();
    } catch (const EMCIDeviceError&) {
        runDriveInUse();
        return;
    }
    Timer1->start();
    ps.Mode = MediaPlayer1.mode();
    TrackInfo->setText(QStringLiteral("Wait"));
    Time->setText(QStringLiteral("Loading..."));
    Timer3->stop();
    ModeBtn->show();
    MediaPlayer1.setTimeFormat(TimeFormat::Milliseconds);
    MediaPlayer1.setWait(false);
    ps.FirstPoll = true;
    ps.TrackDirty = true;
    ps.TimeView = 1;
    ps.LastTrack = false;
    ps.CdMode = true;
    settings_ = std::make_unique<SettingsStore>(kSettingsKey);
    applyStoredSettings();
}

void TForm1::applyStoredSettings() {
    SettingsStore& store = *settings_;

    ps.SkinPath = store.readString(kSettingsSection, QStringLiteral("Skin"), QString());
    if (ps.SkinPath == QLatin1String("nil")) {
        Image1->clearPicture();
    } else if (!ps.SkinPath.isEmpty()) {
        // A skin that moved or broke is reported, and the built-in picture stays; the other
        // preferences still apply.
        try {
            loadSkin(ps.SkinPath);
        } catch (const std::exception& error) {
            error_box::show(QString::fromUtf8(error.what()));
        }
    }

    const std::int32_t color =
        store.readInteger(kSettingsSection, QStringLiteral("Color"), 10000536);
    setWindowColor(static_cast<std::uint32_t>(color));
    if (color != 0) {
        ComboBox1->setBrushColor(colorFromValue(static_cast<std::uint32_t>(color)));
        TrackBar1->setBrushColor(colorFromValue(static_cast<std::uint32_t>(color)));
    }

    if (!store.readBool(kSettingsSection, QStringLiteral("ToolTips"), true)) {
        NoTips();
    }

    ps.SeekSecs = static_cast<std::uint8_t>(
        store.readInteger(kSettingsSection, QStringLiteral("Secunde"), 20));
    ps.AuxDevice =
        store.readInteger(kSettingsSection, QStringLiteral("SoundSource"), kPlayerOutputDevice);
    ps.AutoPlayOn = store.readBool(kSettingsSection, QStringLiteral("AutoPlay"), false);
    ps.ShowInfoOn = store.readBool(kSettingsSection, QStringLiteral("ShowInfo"), false);

    if (store.readBool(kSettingsSection, QStringLiteral("StayOnTop"), false)) {
        setStayOnTop(true);
    }

    // Start-up only shows the volume; it never changes it. Without a volume control the slider
    // keeps its place.
    std::uint32_t volume = 0;
    if (deps.aux && deps.aux->getVolume(ps.AuxDevice, volume)) {
        TrackBar1->setPositionSilently(static_cast<int>(((volume & 0xFFFF) + (volume >> 16)) / 2));
    }
}

void TForm1::runDriveInUse() {
    Timer1->stop();
    Timer3->start();
    butoane_dez();
    TrackInfo->setText(QStringLiteral("Wait"));
    Time->setText(QStringLiteral("Drive in use"));
}

void TForm1::Timer3Timer() {
    FormCreate();
}
