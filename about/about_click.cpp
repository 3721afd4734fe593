// The About command of the main window.
#include "about/about_box.h"
#include "shell/form1.h"

void TForm1::AboutClick() {
    // Each command makes another box, owned by the main window; earlier ones stay alive.
    AboutBox = new TAboutBox(this);
    AboutBox->show();
}
