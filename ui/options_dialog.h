// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options dialog: a tool window owned by the main window, without caption-bar buttons. It
// shows the preferences the core gives it, tells the core whenever a box or number changes
// (the close reads "Stop CD on exit" as it stands), and hands its choices to the core on OK.

#include "core/preferences.h"

#include <QWidget>

class PlayerCore;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class UpDown;

// The dialog's controls, top to bottom. Tests read them.
struct OptionsControls {
    QFrame* frame = nullptr;
    QCheckBox* stopOnExit = nullptr;
    QCheckBox* autoPlay = nullptr;
    QCheckBox* showInfo = nullptr;
    QCheckBox* stayOnTop = nullptr;
    QCheckBox* toolTips = nullptr;
    QLineEdit* stepEdit = nullptr; // seconds of a rewind or fast-forward step
    UpDown* stepArrows = nullptr;
    QLabel* stepLabel = nullptr;
    QLineEdit* sourceEdit = nullptr; // sound source of the volume slider
    UpDown* sourceArrows = nullptr;
    QLabel* sourceLabel = nullptr;
    QPushButton* resetButton = nullptr; // Default Skin && Color
    QLabel* restartNote = nullptr;
    QPushButton* okButton = nullptr;
};

class OptionsDialog : public QWidget {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 287;
    static constexpr int kClientHeight = 237;

    // Made hidden, owned by owner (the main window).
    OptionsDialog(PlayerCore& core, QWidget* owner);

    const OptionsControls& controls() const { return c_; }
    // Shows the dialog, restored when it was minimised, in front and with the keyboard, whatever
    // the window manager did with it meanwhile.
    void present();
    // Fills the boxes and numbers (without telling the core back).
    void showPreferences(const Preferences& preferences);
    // The boxes and numbers as they stand.
    Preferences preferences() const;

protected:
    // The window manager's close request is refused: OK is the only way out.
    void closeEvent(QCloseEvent* event) override;
    // Each time before the window is mapped: no caption-bar buttons, no window menu.
    void showEvent(QShowEvent* event) override;

private:
    void edited();
    void nameControls();

    PlayerCore& core_;
    OptionsControls c_;
    bool filling_ = false;
};
