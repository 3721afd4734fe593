// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/menu_table.h"

namespace {

// Keys that Shift turns into another key code on a US keyboard: a shortcut matches either.
int unshifted(int key) {
    switch (key) {
    case Qt::Key_BraceLeft:
        return Qt::Key_BracketLeft;
    case Qt::Key_BraceRight:
        return Qt::Key_BracketRight;
    case Qt::Key_Less:
        return Qt::Key_Comma;
    case Qt::Key_Greater:
        return Qt::Key_Period;
    default:
        return key;
    }
}

} // namespace

const MenuItem* menuItemForKey(int key, Qt::KeyboardModifiers modifiers) {
    // No shortcut lives on the numeric keypad: its decimal key reports the same key code as the
    // main keyboard's "." (or "," on some layouts) and must not skip to the next track.
    if (modifiers.testFlag(Qt::KeypadModifier)) {
        return nullptr;
    }
    const int plain = unshifted(key);
    const Qt::KeyboardModifiers wanted =
        modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    for (const MenuItem& item : kMenuItems) {
        if (item.key == plain && Qt::KeyboardModifiers(item.modifier) == wanted) {
            return &item;
        }
    }
    return nullptr;
}
