// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rule "user-interface thread only" as a check. The devices, the CD pipeline's controls, the
// CD reader's job queue, the title lookup and the player core's commands keep no lock for what
// they touch, because only that thread calls them; their entry points call assertUiThread(),
// which ends the program with the place named on stderr when another thread calls. It is active
// in the debug and sanitizer builds (TONALIA_CHECK_THREADS), where the tests run it, and costs
// nothing in the program users run.
//
// The user-interface thread is the thread of the Qt application object, or without one the
// process's main thread.

#include <source_location>

#ifdef TONALIA_CHECK_THREADS
void assertUiThread(std::source_location where = std::source_location::current());
#else
inline void assertUiThread() {}
#endif
