// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/file/file_messages.h"

#include "platform/paths/outside_name.h"

namespace file_device {
namespace {
std::string quoted(const std::string& path) {
    return "\"" + outside_name::shown(path) + "\"";
}
} // namespace

std::string missingFile(const std::string& path) {
    return quoted(path) + " is missing: there is no file of that name";
}

std::string notMediaFile(const std::string& path) {
    return quoted(path) + " is not a media file that can be played";
}

std::string notAFile(const std::string& path, const std::string& kind) {
    return quoted(path) + " is " + kind + ", not a media file that can be played";
}

std::string cannotOpen(const std::string& path, const std::string& why) {
    return "Cannot open " + quoted(path) + ": " + why;
}

} // namespace file_device
