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

} // namespace cd
