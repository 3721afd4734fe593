// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the file mode says when a file cannot be opened, in the user's words and naming the file
// (a long name cut in its middle): missing, not a media file, not a file at all, or a name the
// system cannot take. GStreamer's own texts say neither which file nor, for a file that is no
// media at all, anything a user would say ("Could not determine type of stream").

#include "platform/paths/outside_name.h"

#include <string>

namespace file_device {

std::string missingFile(const std::string& path);
std::string notMediaFile(const std::string& path);
// kind: what path is instead of a regular file (a folder, a named pipe, ...).
std::string notAFile(const std::string& path, outside_name::Kind kind);
// why: the reason the name or its path cannot be looked at.
std::string cannotOpen(const std::string& path, const std::string& why);

} // namespace file_device
