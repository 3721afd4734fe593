// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The popup menu: one table of its items, their captions and shortcuts, keyed by the command
// each runs. The last nine items are never shown and exist for their keys, which act whenever a
// control of the main window has the focus. Shortcuts are matched without Shift; when two items
// share one, the first in the table wins.

#include <Qt>
#include <QtGlobal>

#include <array>
#include <cstddef>

enum class MenuCommand {
    Options,
    SelectSkin,
    SelectColour,
    RemoveSkin,
    About,
    Minimise,
    Play,
    Pause,
    Stop,
    Eject,
    Rewind,
    FastForward,
    PreviousTrack,
    NextTrack,
};

struct MenuItem {
    MenuCommand command;
    const char* name;    // the item's object name, for tests and accessibility
    const char* caption; // English; shown in the user's language (context "Menu")
    Qt::Key key;
    Qt::KeyboardModifier modifier; // Ctrl or none
    bool shown;
};

inline constexpr std::array<MenuItem, 14> kMenuItems = {{
    {MenuCommand::Options, "options", QT_TRANSLATE_NOOP("Menu", "&Options"), Qt::Key_O,
     Qt::ControlModifier, true},
    {MenuCommand::SelectSkin, "selectSkin", QT_TRANSLATE_NOOP("Menu", "Select Skin"), Qt::Key_K,
     Qt::ControlModifier, true},
    {MenuCommand::SelectColour, "selectColour", QT_TRANSLATE_NOOP("Menu", "Select Color"),
     Qt::Key_C, Qt::ControlModifier, true},
    {MenuCommand::RemoveSkin, "removeSkin", QT_TRANSLATE_NOOP("Menu", "RemoveSkin"), Qt::Key_R,
     Qt::ControlModifier, true},
    {MenuCommand::About, "about", QT_TRANSLATE_NOOP("Menu", "&About"), Qt::Key_A,
     Qt::ControlModifier, true},
    {MenuCommand::Minimise, "minimise", QT_TRANSLATE_NOOP("Menu", "Minimize"), Qt::Key_M,
     Qt::ControlModifier, false},
    {MenuCommand::Play, "play", QT_TRANSLATE_NOOP("Menu", "Play"), Qt::Key_P, Qt::NoModifier,
     false},
    {MenuCommand::Pause, "pause", QT_TRANSLATE_NOOP("Menu", "Pause"), Qt::Key_P, Qt::NoModifier,
     false},
    {MenuCommand::Stop, "stop", QT_TRANSLATE_NOOP("Menu", "Stop"), Qt::Key_S, Qt::NoModifier,
     false},
    {MenuCommand::Eject, "eject", QT_TRANSLATE_NOOP("Menu", "Eject"), Qt::Key_S,
     Qt::ControlModifier, false},
    {MenuCommand::Rewind, "rewind", QT_TRANSLATE_NOOP("Menu", "Rew"), Qt::Key_BracketLeft,
     Qt::NoModifier, false},
    {MenuCommand::FastForward, "fastForward", QT_TRANSLATE_NOOP("Menu", "FFwd"),
     Qt::Key_BracketRight, Qt::NoModifier, false},
    {MenuCommand::PreviousTrack, "previousTrack", QT_TRANSLATE_NOOP("Menu", "PrTrack"),
     Qt::Key_Comma, Qt::NoModifier, false},
    {MenuCommand::NextTrack, "nextTrack", QT_TRANSLATE_NOOP("Menu", "Nxttrack"), Qt::Key_Period,
     Qt::NoModifier, false},
}};

// The table is in the order of the commands, so an item is found by its command.
constexpr bool menuTableFollowsTheCommands() {
    for (std::size_t i = 0; i < kMenuItems.size(); ++i) {
        if (static_cast<std::size_t>(kMenuItems[i].command) != i) {
            return false;
        }
    }
    return true;
}
static_assert(menuTableFollowsTheCommands());

// The first item whose shortcut is key with modifiers (Shift ignored), if any. Keys of the
// numeric keypad match no item.
const MenuItem* menuItemForKey(int key, Qt::KeyboardModifiers modifiers);
