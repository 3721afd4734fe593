// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/paths/launch_argument.h"

#include "platform/locale/our_text.h"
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

// The reasons are made where a name is read, before the application exists too: english in the
// user's language.
constexpr const char* kContext = "LaunchArgument";

LaunchName refusedInWords(const char* english) {
    return refused(ourText(kContext, english, {}));
}

} // namespace

LaunchName readLaunchArgument(const std::string& argument) {
    // Only URLs are parsed, so that a path with a '%' or '#' in it stays exactly as typed.
    const bool fileUrl = argument.starts_with("file:");
    const bool discUrl = argument.starts_with("cdda:");
    if (!fileUrl && !discUrl) {
        if (const std::string scheme = schemeOf(argument); !scheme.empty()) {
            //: %1 is the scheme of an address, such as http or smb
            return refused(ourText(kContext,
                                   QT_TRANSLATE_NOOP("LaunchArgument",
                                                     "only files on this machine and CD drives "
                                                     "open, not %1:// addresses"),
                                   {scheme}));
        }
        return {argument, false, {}};
    }
    // Tolerant: some desktops pass the URL with its blanks unescaped.
    const QUrl url(QString::fromStdString(argument), QUrl::TolerantMode);
    if (!url.isValid()) {
        return refusedInWords(QT_TRANSLATE_NOOP("LaunchArgument", "not a URL that can be read"));
    }
    if (fileUrl) {
        if (!onThisMachine(url)) {
            //: %1 is the name of the other machine
            return refused(ourText(kContext,
                                   QT_TRANSLATE_NOOP("LaunchArgument",
                                                     "names a file on another machine (%1); only "
                                                     "files on this one open"),
                                   {url.host().toStdString()}));
        }
        // The name's bytes, which need not be UTF-8 (file:///music/caf%E9.cue).
        const QByteArray name = file_url::localFileName(url);
        if (name.isEmpty()) {
            return refusedInWords(QT_TRANSLATE_NOOP("LaunchArgument", "names no file"));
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
        return refusedInWords(QT_TRANSLATE_NOOP("LaunchArgument", "names no drive"));
    }
    return {path.toStdString(), true, {}};
}
