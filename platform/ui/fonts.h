#pragma once
// The program's two font families, with metric-compatible fallbacks for machines without them.

#include <QFont>

// "MS Sans Serif" (else Liberation Sans, DejaVu Sans) at a pixel height.
QFont windowFont(int pixelHeight);
// "Arial" (else Liberation Sans, DejaVu Sans) at a pixel height.
QFont arialFont(int pixelHeight);
