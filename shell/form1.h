#pragma once
// The main window: its controls at their fixed places, its popup menu and shortcuts, and every
// handler of the player. The handlers live in the files of their areas (shell/, player/,
// prefs/, about/) and share one PlayerState and one media player component.

#include "platform/media/media_player.h"
#include "platform/settings/settings_store.h"
#include "platform/sound/aux_audio.h"
#include "platform/ui/auto_label.h"
#include "platform/ui/bevel_line.h"
#include "platform/ui/caption_bar.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/lamp.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/position_bar.h"
#include "platform/ui/speed_button.h"
#include "platform/ui/track_selector.h"
#include "platform/ui/volume_slider.h"
#include "player/player_state.h"

#include <QMenu>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class TOptionsForm;
class TAboutBox;

// What the window needs from the system; the program passes the real ones, tests fakes.
struct FormDeps {
    std::shared_ptr<MediaDeviceFactory> devices;
    std::shared_ptr<AuxAudio> aux;
    std::shared_ptr<Dialogs> dialogs;
};

// One popup-menu item: its caption, its shortcut and whether the menu shows it.
struct MenuItemDef {
    const char* name;
    const char* caption;
    int key;                         // Qt key code, compared without Shift
    Qt::KeyboardModifiers modifiers; // Ctrl or none
    bool shown;
};

class TForm1 : public QWidget {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 231;
    static constexpr int kClientHeight = 72;
    static inline const QString kCaption = QStringLiteral("Tonalia 3.0");

    explicit TForm1(FormDeps deps, QWidget* parent = nullptr);
    ~TForm1() override;

    // --- state shared by the handlers
    PlayerState ps;
    TMediaPlayer MediaPlayer1;
    FormDeps deps;

    // --- controls, bottom of the stacking order first
    QWidget* client = nullptr; // the 231 x 72 client area below the caption bar
    CaptionBar* captionBar = nullptr;
    PictureBox* Image1 = nullptr;
    SpeedButton* PlayButton = nullptr;
    SpeedButton* PauseButton = nullptr;
    SpeedButton* StopButton = nullptr;
    SpeedButton* EjectButton = nullptr;
    SpeedButton* RewButton = nullptr;
    SpeedButton* FfwdButton = nullptr;
    SpeedButton* PrTrackButton = nullptr;
    SpeedButton* NxtTrackButton = nullptr;
    AutoLabel* TrackInfo = nullptr;
    AutoLabel* Time = nullptr;
    AutoLabel* Label1 = nullptr;
    AutoLabel* Label2 = nullptr;
    BevelLine* Bevel1 = nullptr;
    Lamp* Shape1 = nullptr;
    SpeedButton* ModeBtn = nullptr;
    PositionBar* ProgressBar1 = nullptr;
    TrackSelector* ComboBox1 = nullptr;
    VolumeSlider* TrackBar1 = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;
    QTimer* Timer3 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    std::vector<QAction*> menuItems; // in menu order
    TOptionsForm* OptionsForm = nullptr;
    TAboutBox* AboutBox = nullptr; // the about box made last

    // The window colour as a 0x00BBGGRR value.
    std::uint32_t windowColor() const { return color_; }
    void setWindowColor(std::uint32_t bgr);
    // The settings object of the window; made on demand before start-up could make it.
    SettingsStore& settings();
    void replaceSettings(std::unique_ptr<SettingsStore> store) { settings_ = std::move(store); }
    bool hasSettings() const { return settings_ != nullptr; }

    // The menu item table, in menu order.
    static const std::vector<MenuItemDef>& menuTable();
    // Binds a menu item (by name) to its handler; unbound items do nothing.
    void bindMenuItem(const char* name, std::function<void()> handler);
    // Runs the handler of the first item whose shortcut is key with modifiers (Shift ignored).
    // True when an item matched.
    bool dispatchShortcut(int key, Qt::KeyboardModifiers modifiers);

    // --- start-up and control groups
    void FormCreate();
    void Timer3Timer();
    void butoane_activate();
    void butoane_dez();
    void NoTips();
    void Tips();
    void MinimizeClick();
    void Shape1MouseDown();
    void setLamp(std::uint32_t bgr);
    // The twelve controls whose hints the tool-tip choice turns off and on, in order.
    std::vector<QWidget*> hintedControls() const;
    // Loads a skin picture into Image1; raises the loader's error and keeps the old picture.
    void loadSkin(const QString& path);
    void setStayOnTop(bool onTop);

    // --- disc monitor
    void Timer1Timer();
    void InitCombo();

    // --- transport commands
    void PlayPauseButtonClick();
    void StopButtonClick();
    void EjectButtonClick();
    void RewButtonClick();
    void FfwdButtonClick();
    void PrTrackButtonClick();
    void NxtTrackButtonClick();
    void ComboBox1Change();
    void seek(int x);
    void TimeClick();

    // --- file mode
    void ModeBtnClick();
    void FileEjectButtonClick();
    void FilePlayPauseButtonClick();
    void Timer2Timer();

    // --- options, skin, colour, volume, about
    void OptionsClick();
    void FormClose();
    void SelectSkinClick();
    void RemoveSkinClick();
    void SelectColorClick();
    void TrackBar1Change();
    void AboutClick();

    // The choices of the two file dialogs, so each opens on the previous one.
    QString lastSkinChoice;
    QString lastMediaChoice;
    QColor lastColorChoice = Qt::black;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void buildMenu();
    void bindHandlers();
    void runDriveInUse();
    // Pieces of the monitor's tick.
    bool isDataDisc();
    void showDiscTotals();
    void showNoPlayableDisc(const QString& why);
    void readTrackFigures();
    void updateTrackAndTime();
    // The two directions of the mode switch.
    void switchToFileMode();
    void switchToCdMode();
    // Rewind or fast-forward by deltaMs from where the device stands.
    void stepBy(std::int32_t deltaMs);
    void applyStoredSettings();

    std::unique_ptr<SettingsStore> settings_;
    std::uint32_t color_ = 0;
    std::vector<std::function<void()>> menuHandlers_;
};

// Runs a handler of the window inside the error guard.
std::function<void()> handler(TForm1* form, void (TForm1::*method)());
