// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's two font families, with metric-compatible fallbacks for machines without them.

#include <QFont>

// "MS Sans Serif" (else Liberation Sans, DejaVu Sans) at a pixel height.
QFont windowFont(int pixelHeight);
// "MS Sans Serif" (else Liberation Sans Narrow, DejaVu Sans Condensed) at a pixel height, for a
// text laid out for that font's narrow letters that must fit its box whole.
QFont narrowWindowFont(int pixelHeight);
// "Arial" (else Liberation Sans, DejaVu Sans) at a pixel height.
QFont arialFont(int pixelHeight);
