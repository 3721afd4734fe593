// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/file/file_kind_check.h"
#include "platform/media/device_texts.h"

#include "platform/media/media_device.h"

#include <sys/stat.h>

namespace file_device {

void refuseWhatIsNotAFile(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode)) {
        return; // a missing or unreadable file gets GStreamer's own text
    }
    // One whole sentence for each kind, as a translation needs them.
    const char* text = QT_TRANSLATE_NOOP(
        "MediaDevice", "\"%1\" is not a file, not a media file that can be played");
    if (S_ISFIFO(info.st_mode)) {
        text = QT_TRANSLATE_NOOP("MediaDevice",
                                 "\"%1\" is a named pipe, not a media file that can be played");
    } else if (S_ISDIR(info.st_mode)) {
        text = QT_TRANSLATE_NOOP("MediaDevice",
                                 "\"%1\" is a folder, not a media file that can be played");
    } else if (S_ISSOCK(info.st_mode)) {
        text = QT_TRANSLATE_NOOP("MediaDevice",
                                 "\"%1\" is a socket, not a media file that can be played");
    } else if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) {
        text = QT_TRANSLATE_NOOP("MediaDevice",
                                 "\"%1\" is a device, not a media file that can be played");
    }
    throw DeviceOpenError(deviceText(text, path));
}

} // namespace file_device
