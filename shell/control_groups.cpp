// Operations on groups of the main window's controls, the lamp and the window's style.
#include "platform/ui/hints.h"
#include "shell/form1.h"

void TForm1::butoane_activate() {
    for (SpeedButton* button : {PlayButton, PauseButton, StopButton, RewButton, FfwdButton,
                                PrTrackButton, NxtTrackButton, EjectButton}) {
        button->setEnabled(true);
    }
}

void TForm1::butoane_dez() {
    for (SpeedButton* button : {PlayButton, PauseButton, StopButton, RewButton, FfwdButton,
                                PrTrackButton, NxtTrackButton, EjectButton}) {
        button->setEnabled(false);
    }
}

void TForm1::NoTips() {
    for (QWidget* control : hintedControls()) {
        hints::show(control, false);
    }
}

std::vector<QWidget*> TForm1::hintedControls() const {
    return {PlayButton,    PauseButton,    EjectButton, StopButton,   RewButton, FfwdButton,
            PrTrackButton, NxtTrackButton, ComboBox1,   ProgressBar1, Shape1,    Time};
}

void TForm1::MinimizeClick() {
    showMinimized();
}

void TForm1::Shape1MouseDown() {
    showMinimized();
}

void TForm1::setLamp(std::uint32_t bgr) {
    Shape1->setBrushColor(colorFromValue(bgr));
}

void TForm1::setStayOnTop(bool onTop) {
    const bool wasVisible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    // Changing a window's flags hides it; show it again where it was.
    if (wasVisible) {
        show();
    }
}
