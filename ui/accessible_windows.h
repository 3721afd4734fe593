// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader sees of the three windows themselves and of the up-down arrows: the main
// window as a window and the options dialog and the about box as dialogs (Qt would call a plain
// widget window a filler), and an arrow pair as a spin button with its number, its range and a
// step of one, which a reader can step up and down as the arrows do.

namespace accessible_windows {
// Tells Qt how to describe them; each window and arrow pair calls it when it is made. Calling it
// again does nothing.
void install();
} // namespace accessible_windows
