// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/paths/launch_argument.h"

#include "platform/paths/file_url.h"

#include <QUrl>

#include <cctype>

namespace {

// The scheme of an argument written as scheme://..., or empty: a plain path may hold a ':'.
std::string schemeOf(const std::string& argument) {
    const std::size_t colon = argument.find("://");
    if (colon == std::string::npos || colon == 0 ||
        !std::isalpha(static_cast<unsigned char>(argument[0]))) {
        return {};
    }
    for (std::size_t i = 1; i < colon; ++i) {
        const auto c = static_cast<unsigned char>(argument[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') {
            return {};
        }
    }
    return argument.substr(0, colon);
}

bool onThisMachine(const QUrl& url) {
    return url.host().isEmpty() || url.host() == QLatin1String("localhost");
}

LaunchName refused(std::string problem) {
    return {{}, false, std::move(problem)};
}

} // namespace

LaunchName readLaunchArgument(const std::string& argument) {
    // Only URLs are parsed, so that a path with a '%' or '#' in it stays exactly as typed.
    const bool fileUrl = argument.starts_with("file:");
    const bool discUrl = argument.starts_with("cdda:");
    if (!fileUrl && !discUrl) {
        if (const std::string scheme = schemeOf(argument); !scheme.empty()) {
            return refused("only files on this machine and CD drives open, not " + scheme +
                           ":// addresses");
        }
        return {argument, false, {}};
    }
    // Tolerant: some desktops pass the URL with its blanks unescaped.
    const QUrl url(QString::fromStdString(argument), QUrl::TolerantMode);
    if (!url.isValid()) {
        return refused("not a URL that can be read");
    }
    if (fileUrl) {
        if (!onThisMachine(url)) {
            return refused("names a file on another machine (" + url.host().toStdString() +
                           "); only files on this one open");
        }
        // The name's bytes, which need not be UTF-8 (file:///music/caf%E9.cue).
        const QByteArray name = file_url::localFileName(url);
        if (name.isEmpty()) {
            return refused("names no file");
        }
        return {name.toStdString(), false, {}};
    }
    // The desktop names the drive by its device's name as the URL's host (cdda://sr0/); without
    // a host the path is the device's (cdda:///dev/sr0).
    if (!onThisMachine(url)) {
        return {"/dev/" + url.host().toStdString(), true, {}};
    }
    const QByteArray path = file_url::localFileName(
        QUrl(QStringLiteral("file://") + url.path(QUrl::FullyEncoded), QUrl::StrictMode));
    if (path.isEmpty() || path == "/") {
        return refused("names no drive");
    }
    return {path.toStdString(), true, {}};
}
