// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Raw CD sectors in a file (BINARY, or MOTOROLA with each sample's bytes swapped).

#include "platform/media/cd/track_file.h"

namespace cd {

// Raises SourceError naming the file when it cannot be opened. Any thread.
std::unique_ptr<TrackFile> openRawTrackFile(const std::string& path, const std::string& shownName,
                                            bool bigEndian, const std::string& document);

} // namespace cd
