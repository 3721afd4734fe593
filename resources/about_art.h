// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The about box's two pictures, drawn by code (our own art).

#include <QImage>

// The program's logo: 88 x 53 pixels, 24-bit.
QImage aboutLogo();
// A white line drawing of a standing cartoon figure on black: 54 x 136 pixels.
QImage aboutFigure();
