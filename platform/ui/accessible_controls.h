// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader sees of the program's own controls. Qt describes its standard widgets
// (buttons, the slider, check boxes); these describe themselves here: the position bar as a
// progress bar with its value, the lamp as a status that says its state in words, the labels and
// the track selector by a fixed name with what they show as their value, the caption bar as a
// title bar, the dividing line as a separator and the pictures as pictures.

namespace accessible_controls {
// Tells Qt how to describe the controls. Each control calls it when it is made, so no
// description is asked for (and kept) before. Calling it again does nothing.
void install();
// A label whose text is only part of what it says (the track line's "Track: " beside the
// selector) carries the whole as this property, read as its accessible value.
inline constexpr char kSpokenValue[] = "spokenValue";
} // namespace accessible_controls
