// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's command line: what to open (`--drive PATH` or FILE: a CD drive, a disc image, a
// cdda:// or file:// URL, or a media file), `--no-lookup`, `--help`, `--version`, and the
// toolkit's own options (-platform, -style, ...), which are left for the application.

#include <optional>
#include <ostream>
#include <string>

struct CommandLine {
    std::string drive;             // empty: the default drive
    std::string mediaFile;         // set: a file to open in file mode once the player runs
    bool noLookup = false;         // do not look up disc titles online
    bool newInstance = false;      // start a player of its own even when one runs
    std::optional<int> exitStatus; // set: the program ends at once with this status
};

// Reads argv. A FILE that is a disc image or a drive is taken as --drive; any other file is
// opened in file mode. Help and version go to out (status 0); an unknown option, a missing
// argument or a --drive path that is no CD drive or usable disc image goes to err with status 2. A
// drive path is checked without being held. Call before any window is made.
CommandLine parseCommandLine(int argc, char** argv, std::ostream& out, std::ostream& err);
