// The skin, colour and volume commands of the main window.
#include "shell/form1.h"

#include <QFileInfo>

void TForm1::SelectSkinClick() {
    OpenDialogOptions options;
    options.title = QStringLiteral("Select a skin");
    options.filter = QStringLiteral("Suported Skins|*.bmp");
    options.previous = lastSkinChoice;
    const std::optional<QString> chosen = deps.dialogs->openFile(this, options);
    if (!chosen) {
        return;
    }
    const QString path = QFileInfo(*chosen).absoluteFilePath();
    // The dialog opens on this choice next time, whether or not the picture loads.
    lastSkinChoice = path;
    // A picture that cannot be loaded raises here: the old one stays and nothing is stored.
    loadSkin(path);
    settings().writeString(kSettingsSection, QStringLiteral("Skin"), path);
}

void TForm1::RemoveSkinClick() {
    Image1->clearPicture();
    replaceSettings(std::make_unique<SettingsStore>(kSettingsKey));
    settings().writeString(kSettingsSection, QStringLiteral("Skin"), QStringLiteral("nil"));
}

void TForm1::SelectColorClick() {
    const std::optional<QColor> chosen = deps.dialogs->chooseColor(this, lastColorChoice);
    if (!chosen) {
        return;
    }
    lastColorChoice = *chosen;
    const std::uint32_t value = valueFromColor(*chosen);
    const QColor color = colorFromValue(value);
    setWindowColor(value);
    TrackBar1->setBrushColor(color);
    ComboBox1->setBrushColor(color);
    // Focus to the selector, then to the slider, so that both repaint in the new colour. In file
    // mode the selector is hidden and cannot take the focus; it is left out and the colour is
    // still stored.
    if (ComboBox1->isVisibleTo(this) && ComboBox1->isEnabled()) {
        ComboBox1->setFocus();
    }
    if (TrackBar1->isVisibleTo(this) && TrackBar1->isEnabled()) {
        TrackBar1->setFocus();
    }
    settings().writeInteger(kSettingsSection, QStringLiteral("Color"),
                            static_cast<std::int32_t>(value));
}

void TForm1::TrackBar1Change() {
    // Both channels: the position in the low 16 bits (left) and in the high 16 bits (right).
    const auto position = static_cast<std::uint32_t>(TrackBar1->value()) & 0xFFFF;
    if (deps.aux) {
        deps.aux->setVolume(ps.AuxDevice, position * 65537u);
    }
}
