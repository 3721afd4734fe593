// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the program's data (the demo disc) lives: in an installed copy, share/tonalia beside the
// bin folder that holds the executable, so the program runs from any prefix; in the build tree,
// the data folder it was built with.

#include <filesystem>

// The data folder for the executable at exe: exe/../../share/tonalia when that folder exists,
// else buildDataDir. Pure apart from one look at the file system.
std::filesystem::path dataDirFor(const std::filesystem::path& exe,
                                 const std::filesystem::path& buildDataDir);

// The data folder of this running program. Any thread.
std::filesystem::path dataDir();
