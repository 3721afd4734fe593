#pragma once
// Which drive the player uses when the command line names none.

#include <string>

// The first CD drive libcdio finds; with none, the demo disc that comes with the program (beside
// the executable in data/demo/demo.cue, else in the data folder it was built with). Empty when
// there is neither. UI thread, at start-up.
std::string findDefaultDrive();

// The demo disc's cue sheet, empty when it cannot be found. Any thread.
std::string findDemoDisc();
