// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The disc of a cue sheet: the sheet read, every file it names opened, the disc laid out from
// them.

#include "platform/media/cd/file_disc.h"

#include <memory>
#include <string>

namespace cd {

// Raises SourceError saying what is wrong (naming a missing or undecodable file, or the line
// of the sheet at fault). Any thread.
std::unique_ptr<FileDisc> openCueDisc(const std::string& sheetPath);

// Whether the text at path reads as a cue sheet. For a file whose name does not say what it
// is. Any thread.
bool looksLikeCueSheet(const std::string& path);

} // namespace cd
