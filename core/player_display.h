// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the player shows, as one value: the core keeps it up to date through every command and
// tick, and each front end reads it when the core says it was updated (PlayerView). A window
// draws the fields that changed since it last drew; the desktop's media controls read the few
// they publish. Its defaults are what the main window shows before the core has told it anything.

#include "core/disc_titles.h"
#include "core/lamp_colour.h"
#include "core/preferences.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

// The eight transport buttons, in the order the player enables and disables them.
enum class TransportButton {
    Play,
    Pause,
    Stop,
    Rewind,
    FastForward,
    PreviousTrack,
    NextTrack,
    Eject
};
inline constexpr TransportButton kTransportButtons[] = {
    TransportButton::Play,      TransportButton::Pause,       TransportButton::Stop,
    TransportButton::Rewind,    TransportButton::FastForward, TransportButton::PreviousTrack,
    TransportButton::NextTrack, TransportButton::Eject};

struct PlayerDisplay {
    // The texts: the track line (top right), the time, the track count or "File Mode" (bottom
    // left) and the total play time (bottom right).
    QString trackLine, time, trackCount, totalTime;
    int bar = 0; // the position bar, 0 to 100
    LampColour lamp = LampColour::Stopped;
    // What the lamp means, for a front end that says it in words; none before the first command
    // or tick has read the device.
    std::optional<LampState> lampState;
    QString title; // the application title, which the taskbar shows; empty until first set

    // The buttons are enabled until the first tick or a busy drive says otherwise.
    std::array<bool, std::size(kTransportButtons)> enabled = {true, true, true, true,
                                                              true, true, true, true};
    // File mode turns the Eject button into "Open File" and the Pause button into the file's
    // pause.
    bool fileModeControls = false;
    bool modeButtonShown = false;

    // The track selector: what the closed box shows for each item ("1" to the track count),
    // what the dropped-down list shows when the disc names its tracks (one text per item, or
    // none), the selected item (from 0; -1 none), whether it is shown, and its hint.
    QStringList selectorItems;
    QStringList selectorListItems;
    int selected = -1;
    bool selectorShown = true;
    QString selectorHint = disc_titles::plainSelectorHint();

    bool hintsShown = true; // the hints of the controls the tool-tip choice governs
    // Colours as 0x00BBGGRR values: the window's, and the brush of the selector and the slider
    // (none: the controls' own).
    std::uint32_t windowColour = 0x989898;
    std::optional<std::uint32_t> brushColour;
    int volume = 0; // the volume slider, 0 to 65535
    bool stayOnTop = false;
    Preferences preferences; // the options dialog's content

    bool isEnabled(TransportButton button) const {
        return enabled[static_cast<std::size_t>(button)];
    }
    bool operator==(const PlayerDisplay&) const = default;
};
