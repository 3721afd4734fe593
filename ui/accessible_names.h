// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words a screen reader hears for what the windows show without words. Fixed English texts,
// like every other text of the program.

#include "core/lamp_colour.h"

#include <QString>

// The lamp's state: "no disc", "stopped", "playing" or "paused".
QString lampStateText(LampState state);
