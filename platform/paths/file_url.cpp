// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/paths/file_url.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace file_url {

QByteArray localFileName(const QUrl& url) {
    if (!url.isValid() || url.scheme() != QLatin1String("file")) {
        return {};
    }
    if (!url.host().isEmpty() && url.host() != QLatin1String("localhost")) {
        return {};
    }
    // The fully encoded path is plain ASCII, a byte that is not UTF-8 still as %XX.
    return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
}

QUrl fromLocalFileName(const QByteArray& fileName) {
    std::error_code failed;
    std::filesystem::path path(fileName.toStdString());
    const std::filesystem::path absolute = std::filesystem::absolute(path, failed);
    if (!failed) {
        path = absolute;
    }
    const QByteArray bytes = QByteArray::fromStdString(path.native());
    return QUrl::fromEncoded("file://" + bytes.toPercentEncoding("/"), QUrl::StrictMode);
}

} // namespace file_url
