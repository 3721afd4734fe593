// The main window's side of the options dialog: the Options command, the hints as chosen, and
// the close handler that may stop the CD.
#include "platform/ui/hints.h"
#include "prefs/options_form.h"
#include "shell/form1.h"

void TForm1::OptionsClick() {
    if (!OptionsForm) {
        OptionsForm = new TOptionsForm(*this);
    }
    OptionsForm->loadChoices();
    // Showing it while it is shown changes nothing.
    OptionsForm->show();
}

void TForm1::Tips() {
    if (!OptionsForm || !OptionsForm->CheckBox5->isChecked()) {
        NoTips();
        return;
    }
    for (QWidget* control : hintedControls()) {
        hints::show(control, true);
    }
}

void TForm1::FormClose() {
    // The box holds the stored choice from start-up on (createOptionsForm loads it).
    if (OptionsForm && OptionsForm->CheckBox1->isChecked() && MediaPlayer1.isOpen()) {
        MediaPlayer1.stop();
    }
}
