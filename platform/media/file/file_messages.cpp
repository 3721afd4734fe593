// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/file/file_messages.h"
#include "platform/media/device_texts.h"

#include "platform/paths/outside_name.h"

namespace file_device {
namespace {
std::string shown(const std::string& path) {
    return outside_name::shown(path);
}
} // namespace

std::string missingFile(const std::string& path) {
    return deviceText(
        QT_TRANSLATE_NOOP("MediaDevice", "\"%1\" is missing: there is no file of that name"),
        shown(path));
}

std::string notMediaFile(const std::string& path) {
    return deviceText(
        QT_TRANSLATE_NOOP("MediaDevice", "\"%1\" is not a media file that can be played"),
        shown(path));
}

std::string notAFile(const std::string& path, outside_name::Kind kind) {
    // One whole sentence for each kind, as a translation needs them.
    const char* text = QT_TRANSLATE_NOOP(
        "MediaDevice", "\"%1\" is not a file, not a media file that can be played");
    switch (kind) {
    case outside_name::Kind::NamedPipe:
        text = QT_TRANSLATE_NOOP("MediaDevice",
                                 "\"%1\" is a named pipe, not a media file that can be played");
        break;
    case outside_name::Kind::Folder:
        text = QT_TRANSLATE_NOOP("MediaDevice",
                                 "\"%1\" is a folder, not a media file that can be played");
        break;
    case outside_name::Kind::Socket:
        text = QT_TRANSLATE_NOOP("MediaDevice",
                                 "\"%1\" is a socket, not a media file that can be played");
        break;
    case outside_name::Kind::Device:
    case outside_name::Kind::BlockDevice:
        text = QT_TRANSLATE_NOOP("MediaDevice",
                                 "\"%1\" is a device, not a media file that can be played");
        break;
    case outside_name::Kind::Missing:
    case outside_name::Kind::File:
        break;
    }
    return deviceText(text, shown(path));
}

std::string cannotOpen(const std::string& path, const std::string& why) {
    return deviceText(QT_TRANSLATE_NOOP("MediaDevice", "Cannot open \"%1\": %2"), shown(path), why);
}

} // namespace file_device
