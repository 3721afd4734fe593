// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loads the system's font configuration on a thread of its own while the application connects
// to the window system. The window's first labels need the fonts, and reading fontconfig's
// files is most of what making them costs; done beside the connection, it is ready by then.
//
// The warm-up shares nothing with the program but fontconfig's default configuration. The
// program must not ask for that configuration while the warm-up loads it: fontconfig would load
// a second one, and it does not free all of the one it then drops. So the program joins the
// thread before it makes a window, and before the application (whose font database destroys
// the configuration) goes.

#include <thread>

// The warm-up's thread; it is joined when the returned thread goes.
std::jthread warmUpFonts();
