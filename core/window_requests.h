// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the player asks of the window beyond what the display shows: acts that happen once, or
// carry what the display does not keep. Only the main window implements it (MainWindow), and it
// attaches itself to the core (PlayerCore::attachWindow); without one the requests go nowhere.
// UI thread, from inside a command.

class QImage;

class WindowRequests {
public:
    virtual ~WindowRequests() = default;
    // The skin picture, or none at all (the window's plain colour).
    virtual void showSkin(const QImage& picture) = 0;
    virtual void clearSkin() = 0;
    // Gives the focus to the selector and then to the slider, so both repaint in the new colour;
    // a control that is hidden is left out.
    virtual void focusBrushedControls() = 0;
    // The options dialog: shown (showing it while it is shown changes nothing) and hidden.
    virtual void showOptions() = 0;
    virtual void hideOptions() = 0;
};
