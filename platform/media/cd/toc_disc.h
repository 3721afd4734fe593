// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The disc of a cdrdao table of contents: the table read by our own reader, every file it names
// opened from beside it, the disc laid out from them.

#include "platform/media/cd/file_disc.h"

#include <memory>
#include <string>

namespace cd {

// Raises SourceError saying what is wrong (naming a missing file, or the line of the table at
// fault). Any thread.
std::unique_ptr<FileDisc> openTocDisc(const std::string& tocPath);

// Whether the text at path reads as a table of contents. For a file whose name does not say
// what it is. Any thread.
bool looksLikeToc(const std::string& path);

} // namespace cd
