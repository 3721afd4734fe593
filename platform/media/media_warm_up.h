// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loads the media framework on a thread of its own once the window is up, so that the first
// play or file open finds it ready and the user-interface thread never pays for it. The
// warm-up shares nothing but GStreamer's own start, which is made once whoever asks first.

#include <thread>

// The warm-up's thread; it is joined when the returned thread goes.
std::jthread warmUpMedia();
