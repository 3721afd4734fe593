// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's built-in pictures, drawn by code at start-up (all our own art): the grey stone
// skin, the transport glyph strips and the program icon.

#include <QIcon>
#include <QImage>

enum class Glyph { Play, Pause, Stop, Eject, Rewind, FastForward, PreviousTrack, NextTrack };

// 233 x 73, 24-bit: a plain grey stone texture.
QImage builtinSkin();
// A strip 11 pixels high of four images (normal black, disabled grey, pressed lime, spare), on
// white, which is the transparent colour.
QImage glyphStrip(Glyph glyph);
// The program's icon at 32 x 32 and 16 x 16.
QIcon programIcon();
// The program's icon, size x size with a transparent background: a grey disc with a teal hub and
// a green play mark. The installed icons are drawn by this too (resources/desktop/tonalia.svg is
// the same picture as a vector).
QImage programIconImage(int size);
