// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// libcdio reports its problems through a log handler, by default onto standard error. The
// program takes them instead: nothing is printed, and the last warning or error a thread saw
// can go into the message the user reads.

#include <string>

namespace cd {

// Installs the handler once. Any thread.
void takeLibcdioMessages();
// Forgets this thread's last message. Any thread.
void clearLibcdioMessage();
// The last warning or error libcdio gave on this thread, empty when none. Any thread.
std::string lastLibcdioMessage();
// The same, counting information too: libcdio gives only that when it merely checks a file (a
// table of contents read without a disc). Any thread.
std::string lastLibcdioNote();

} // namespace cd
