// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a window asks of the window manager beyond Qt's window flags. Qt asks for a caption bar
// without buttons by naming no decorations at all in the Motif hints, which a window manager
// such as openbox takes as "the usual ones" (minimise, maximise, close and a window menu); the
// hints set here name the decorations and functions themselves.

class QWidget;

namespace window_manager_hints {

// Asks for a border and a caption bar with no buttons and no window menu, and for moving as the
// only thing the window manager may do with the window (no close, minimise, maximise or
// resize). On X11 (the Motif hints of the native window, which it makes if need be); elsewhere
// nothing. Qt writes the hints again whenever the window's flags change, so call it after that
// too. UI thread.
void askForCaptionOnly(QWidget& window);

} // namespace window_manager_hints
