// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's built-in pictures, drawn by code at start-up (all our own art): the grey stone
// skin, the transport glyph strips and the program icon.

#include <QIcon>
#include <QImage>

#include <future>
#include <vector>

enum class Glyph { Play, Pause, Stop, Eject, Rewind, FastForward, PreviousTrack, NextTrack };

// 233 x 73, 24-bit: a plain grey stone texture.
QImage builtinSkin();
// A strip 11 pixels high of four images (normal black, disabled grey, pressed lime, spare), on
// white, which is the transparent colour.
QImage glyphStrip(Glyph glyph);
// The program's icon at every size a dock or task switcher asks the window for, as the installed
// icons have, in two steps: the images, drawn on a thread of their own (drawing every size is the
// largest piece of building the main window, and needs nothing its controls need), then the icon
// made of them on the user-interface thread. The drawing asks for the application's default
// font, so it starts once the application exists.
std::future<std::vector<QImage>> drawProgramIconAside();
QIcon programIconFrom(std::vector<QImage> images);
// The program's icon, size x size with a transparent background: a grey disc with a teal hub and
// a green play mark. The installed icons are drawn by this too (resources/desktop/tonalia.svg is
// the same picture as a vector).
QImage programIconImage(int size);
