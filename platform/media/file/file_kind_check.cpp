// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/file/file_kind_check.h"

#include "platform/media/media_device.h"

#include <sys/stat.h>

namespace file_device {

void refuseWhatIsNotAFile(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode)) {
        return; // a missing or unreadable file gets GStreamer's own text
    }
    const char* kind = "not a file";
    if (S_ISFIFO(info.st_mode)) {
        kind = "a named pipe";
    } else if (S_ISDIR(info.st_mode)) {
        kind = "a folder";
    } else if (S_ISSOCK(info.st_mode)) {
        kind = "a socket";
    } else if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) {
        kind = "a device";
    }
    throw DeviceOpenError("\"" + path + "\" is " + kind + ", not a media file that can be played");
}

} // namespace file_device
