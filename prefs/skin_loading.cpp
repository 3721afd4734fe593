// Loading a skin picture into the window's background.
#include "platform/ui/picture_loader.h"
#include "shell/form1.h"

void TForm1::loadSkin(const QString& path) {
    // The loader raises before anything changes, so a broken file leaves the old picture.
    const QImage picture = loadPicture(path);
    Image1->setPicture(picture);
}
