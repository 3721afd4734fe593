// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: its controls at their fixed places, its caption bar and popup menu. It is one
// front end of the player core, which the program start owns: user actions go to the core's
// commands, and the window subscribes as a view of the core and draws its display. It is also
// the window the core's requests go to (showing the skin, the options dialog, the focus), and
// shows its about box and minimises itself without the core.

#include "core/player_core.h"
#include "core/player_view.h"
#include "core/window_requests.h"
#include "ui/menu_table.h"

#include <QWidget>

#include <optional>
#include <vector>

class AboutBox;
class AutoLabel;
class BevelLine;
class CaptionBar;
class Lamp;
class OptionsDialog;
class PictureBox;
class PositionBar;
class QAction;
class QMenu;
class SpeedButton;
class TrackSelector;
class VolumeSlider;

// The main window's controls, bottom of the stacking order first. Tests read them.
struct MainWindowControls {
    QWidget* client = nullptr; // the 231 x 72 client area below the caption bar
    CaptionBar* captionBar = nullptr;
    PictureBox* skin = nullptr;
    SpeedButton* playButton = nullptr;
    SpeedButton* pauseButton = nullptr;
    SpeedButton* stopButton = nullptr;
    SpeedButton* ejectButton = nullptr;
    SpeedButton* rewindButton = nullptr;
    SpeedButton* fastForwardButton = nullptr;
    SpeedButton* previousTrackButton = nullptr;
    SpeedButton* nextTrackButton = nullptr;
    AutoLabel* trackLine = nullptr;
    AutoLabel* timeLabel = nullptr;
    AutoLabel* trackCountLabel = nullptr;
    AutoLabel* totalTimeLabel = nullptr;
    BevelLine* divider = nullptr;
    Lamp* lamp = nullptr;
    SpeedButton* modeButton = nullptr;
    PositionBar* positionBar = nullptr;
    TrackSelector* trackSelector = nullptr;
    VolumeSlider* volumeSlider = nullptr;
    QMenu* menu = nullptr;
    std::vector<QAction*> menuActions; // in menu order
};

class MainWindow : public QWidget, private PlayerView, private WindowRequests {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 231;
    static constexpr int kClientHeight = 72;

    // Makes the controls and subscribes to the core; the core's start-up, run after this, shows
    // its first state here. The core must outlive the window.
    explicit MainWindow(PlayerCore& core, QWidget* parent = nullptr);
    ~MainWindow() override;

    PlayerCore& core() { return core_; }
    const MainWindowControls& controls() const { return c_; }
    // The controls whose hints the tool-tip choice turns off and on, in order.
    std::vector<QWidget*> hintedControls() const;

    // Makes the hidden options dialog now and fills it from the store. The program itself only
    // loads the preferences at start (PlayerCore::loadPreferences): the dialog is made when it is
    // first opened, after the window is on screen.
    void createOptionsDialog();
    OptionsDialog* optionsDialog() const { return options_; }
    AboutBox* lastAboutBox() const { return about_; } // the about box made last

    // Runs a menu command, as its item or shortcut does.
    void runMenuCommand(MenuCommand command);
    // Runs the item whose shortcut is key with modifiers; true when an item matched.
    bool dispatchShortcut(int key, Qt::KeyboardModifiers modifiers);
    void minimise();
    void showAboutBox(); // another about box, owned by the window; earlier ones stay alive

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // A disc image or media file dropped on the window opens as the desktop's "open" opens it.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildControls();
    void buildMenu();
    void bindControls();
    void nameControls(); // what a screen reader calls each control
    SpeedButton* button(TransportButton which) const;

    // PlayerView: what the core shows, drawn where it changed since the window last drew.
    void playerUpdated(const PlayerDisplay& display) override;
    void draw(const PlayerDisplay& now);
    void drawFileModeControls(bool fileMode);
    void drawTrackSelector(const PlayerDisplay& was, const PlayerDisplay& now);
    void drawSpokenTrackLine(const PlayerDisplay& now);
    void drawWindowColour(std::uint32_t colour);
    void drawStayOnTop(bool onTop);
    // WindowRequests
    void showSkin(const QImage& picture) override;
    void clearSkin() override;
    void focusBrushedControls() override;
    void showOptions() override;
    void hideOptions() override;

    PlayerCore& core_;
    MainWindowControls c_;
    OptionsDialog& madeOptionsDialog();
    OptionsDialog* options_ = nullptr;
    PlayerDisplay drawn_; // what the controls show
    AboutBox* about_ = nullptr;
};
