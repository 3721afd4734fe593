// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the player core tells its front ends. Every call is made on the user-interface thread, from
// inside a command or a tick, to every subscribed view in the order they subscribed
// (PlayerCore::subscribe); a view only shows what it is told and never calls back into the core
// from these methods. Each method does nothing unless a view overrides it, so a front end that
// shows little (the desktop's media controls) overrides only what it shows.

#include "core/lamp_colour.h"
#include "core/player_display.h"
#include "core/preferences.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class QImage;

class PlayerView {
public:
    virtual ~PlayerView() = default;

    // The texts: the track line (top right), the time, the track count or "File Mode" (bottom
    // left) and the total play time (bottom right).
    virtual void showTrackLine(const QString& /*text*/) {}
    virtual void showTime(const QString& /*text*/) {}
    virtual void showTrackCount(const QString& /*text*/) {}
    virtual void showTotalTime(const QString& /*text*/) {}
    // The position bar, 0 to 100 (the core clamps).
    virtual void showPosition(int /*percent*/) {}
    virtual void showLamp(LampColour /*colour*/) {}
    // What the lamp means; told when it changes.
    virtual void showLampState(LampState /*state*/) {}
    // The application title, which the taskbar shows.
    virtual void showTitle(const QString& /*title*/) {}

    virtual void enableButton(TransportButton /*button*/, bool /*enabled*/) {}
    // File mode turns the Eject button into "Open File" and the Pause button into the file's
    // pause; CD mode turns them back.
    virtual void showFileModeControls(bool /*fileMode*/) {}
    virtual void showModeButton() {}

    // The track selector: its items "1" to count with none selected, no items, the selected item
    // (index from 0; -1 none), and whether it is shown. listItems, when not empty, holds one
    // text per item for the dropped-down list (the track's number and title); the closed box
    // shows the number all the same.
    virtual void fillTrackSelector(int /*count*/, const QStringList& /*listItems*/) {}
    virtual void clearTrackSelector() {}
    virtual void selectTrack(int /*index*/) {}
    virtual void showTrackSelector(bool /*shown*/) {}
    // The selector's hint text (shown or not as the hints are).
    virtual void showTrackSelectorHint(const QString& /*hint*/) {}

    // Hints of the controls the tool-tip choice governs.
    virtual void showHints(bool /*shown*/) {}
    // Colours as 0x00BBGGRR values: the window's, and the brush of the selector and the slider.
    virtual void showWindowColour(std::uint32_t /*colour*/) {}
    virtual void showBrushColour(std::uint32_t /*colour*/) {}
    // Gives the focus to the selector and then to the slider, so both repaint in the new colour;
    // a control that is hidden is left out.
    virtual void focusBrushedControls() {}
    virtual void showSkin(const QImage& /*picture*/) {}
    virtual void clearSkin() {}
    // The volume slider's position, 0 to 65535, without it counting as the user's movement.
    virtual void showVolume(int /*position*/) {}
    virtual void setStayOnTop(bool /*onTop*/) {}

    // The options dialog: its content, and showing and hiding it.
    virtual void showPreferences(const Preferences& /*preferences*/) {}
    virtual void showOptions() {}
    virtual void hideOptions() {}
    // Shows another about box.
    virtual void showAbout() {}

    // A command or a tick has ended and has told everything it changed; a front end that reads
    // the core's queries rather than following each call reads them now.
    virtual void playerUpdated() {}
};
