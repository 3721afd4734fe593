// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loads the system's font configuration on a thread of its own while the application connects
// to the window system. The window's first labels need the fonts, and reading fontconfig's
// files is most of what making them costs; done beside the connection, it is ready by then.
//
// The warm-up shares nothing with the program but fontconfig's default configuration, which
// fontconfig publishes with an atomic swap: should the window ask for it first, each thread
// loads one and the later one is dropped.

#include <thread>

// The warm-up's thread; it is joined when the returned thread goes.
std::jthread warmUpFonts();
