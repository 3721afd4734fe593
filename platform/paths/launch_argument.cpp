// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/paths/launch_argument.h"

#include "platform/paths/file_url.h"

#include <QUrl>

std::string driveFromLaunchArgument(const std::string& argument) {
    // Only URLs are parsed, so that a path with a '%' or '#' in it stays exactly as typed.
    const bool fileUrl = argument.starts_with("file:");
    const bool discUrl = argument.starts_with("cdda:");
    if (!fileUrl && !discUrl) {
        return argument;
    }
    // Tolerant: some desktops pass the URL with its blanks unescaped.
    const QUrl url(QString::fromStdString(argument), QUrl::TolerantMode);
    if (!url.isValid()) {
        return argument;
    }
    if (fileUrl) {
        // A file on this machine (no host, or localhost): the name's bytes, which need not be
        // UTF-8 (file:///music/caf%E9.cue). Any other host stays in the path and is then
        // refused as a file that does not exist.
        if (url.host().isEmpty() || url.host() == QLatin1String("localhost")) {
            return file_url::localFileName(url).toStdString();
        }
        return url.toLocalFile().toStdString();
    }
    // The desktop names the drive by its device's name as the URL's host.
    const QString device = url.host();
    if (device.isEmpty() || device.contains('/')) {
        return argument;
    }
    return "/dev/" + device.toStdString();
}
