// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which drive the player uses when the command line names none.

#include <string>

// The first CD drive libcdio finds; with none, the demo disc that comes with the program
// (demo/demo.cue in the data folder that dataDir() finds: share/tonalia beside an installed
// program's bin folder, else the build's). Empty when there is neither. UI thread, at start-up.
std::string findDefaultDrive();

// The demo disc's cue sheet, empty when it cannot be found. Any thread.
std::string findDemoDisc();
