// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's command line: `--drive PATH` (a CD drive's device node or a disc image),
// `--no-lookup` (no online title lookup), `--help` and `--version`.

#include <optional>
#include <ostream>
#include <string>

struct CommandLine {
    std::string drive;             // empty: the default drive
    std::optional<int> exitStatus; // set: the program ends at once with this status
    bool noLookup = false;         // --no-lookup: no disc is looked up on MusicBrainz
};

// Reads argv. Help and version go to out (status 0); an unknown option, a missing argument or a
// --drive path that is no CD drive or usable disc image goes to err with status 2. A drive path
// is checked without being held. Call before any window is made.
CommandLine parseCommandLine(int argc, char** argv, std::ostream& out, std::ostream& err);
