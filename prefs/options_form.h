#pragma once
// The options dialog: a tool window owned by the main window, without caption-bar
// buttons, whose OK button applies the choices to the running player, stores them and hides it.
// The main window reads two of its boxes directly: "Stop CD on exit" (FormClose) and "Show Tool
// Tips" (Tips).

#include "prefs/up_down.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

class TForm1;

class TOptionsForm : public QWidget {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 287;
    static constexpr int kClientHeight = 237;

    // Made hidden, owned by the main window.
    explicit TOptionsForm(TForm1& owner);

    QFrame* Bevel1 = nullptr;
    QCheckBox* CheckBox1 = nullptr; // Stop CD on exit
    QCheckBox* CheckBox3 = nullptr; // Auto Play after loading
    QCheckBox* CheckBox4 = nullptr; // Show track info on the taskbar
    QCheckBox* CheckBox2 = nullptr; // Stay on top
    QCheckBox* CheckBox5 = nullptr; // Show Tool Tips
    QLineEdit* Edit1 = nullptr;     // seconds of a rewind or fast-forward step
    UpDown* UpDown1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Edit2 = nullptr; // sound source of the volume slider
    UpDown* UpDown2 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* Button1 = nullptr; // Default Skin && Color
    QLabel* Label2 = nullptr;
    QPushButton* OKButton = nullptr;

    // Fills the boxes from the main window's settings object and the two numbers from the
    // player's state. Raises the store's errors; the boxes read before the failing one keep
    // their new state.
    void loadChoices();

    // OK: apply to the running player, store, hide. A store failure ends it at that write,
    // with the dialog still shown.
    void OKButtonClick();
    // "Default Skin && Color": deletes the stored skin and colour; nothing changes on screen.
    void Button1Click();

protected:
    // The window manager's close request is refused: OK is the only way out.
    void closeEvent(QCloseEvent* event) override;

private:
    TForm1& owner_;
};

// Program start: creates the hidden options dialog after the main window and loads its boxes
// from the store, so that "Stop CD on exit" holds from start-up on. A store failure while
// loading is shown in the error box; the dialog exists regardless.
void createOptionsForm(TForm1& form);
