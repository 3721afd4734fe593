// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// cdrdao tables of contents (.toc) through libcdio's reader, which finds the data files from
// the current folder rather than beside the table, keeps the files it opened when it refuses a
// table part way, and would wait for ever on a named pipe. These open the table so that none
// of that happens. UI thread or reader thread (one open at a time per table).

#include <cdio/cdio.h>

#include <string>

namespace cd {

// Raises SourceError when a data file the table names is missing or is no plain file.
void requireCdrdaoDataFiles(const std::string& tocPath);

// The table opened by libcdio; raises SourceError with what is wrong with it.
CdIo_t* openCdrdao(const std::string& tocPath);

// Whether libcdio reads the file as a table whose data files are all there, opening them from
// beside it. For a file whose name does not say what it is.
bool looksLikeCdrdaoFile(const std::string& path);

} // namespace cd
