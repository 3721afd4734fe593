// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a refusal of the command line goes. Started from a terminal, the words on stderr are
// enough; started from a desktop entry or a file manager, nobody reads stderr, so the program's
// error box shows the message before the program ends.

#include <string>

// True when the program has a terminal to talk to (stdin or stderr is one).
bool startedFromTerminal();

// The message a user is shown for what parseCommandLine wrote to stderr: its first line without
// the program's name and the option in front.
std::string refusalMessage(const std::string& stderrText);

// Shows the error box with message and returns once the user has closed it. Does nothing when
// there is no display to show it on.
void showRefusalBox(int argc, char** argv, const std::string& message);
