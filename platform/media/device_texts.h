// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The devices' messages, which reach the error box, in the user's language (English in C, POSIX
// and English locales). Each is written in English at its place and marked with
// QT_TRANSLATE_NOOP("MediaDevice", ...) so that lupdate finds it. Any thread.

#include <QCoreApplication>
#include <QString>

#include <string>

inline std::string deviceText(const char* english) {
    return QCoreApplication::translate("MediaDevice", english).toStdString();
}

// english with %1 (and %2) filled in; a filled-in text that holds "%" stays as it is.
inline std::string deviceText(const char* english, const std::string& first) {
    return QCoreApplication::translate("MediaDevice", english)
        .arg(QString::fromStdString(first))
        .toStdString();
}
inline std::string deviceText(const char* english, const std::string& first,
                              const std::string& second) {
    return QCoreApplication::translate("MediaDevice", english)
        .arg(QString::fromStdString(first), QString::fromStdString(second))
        .toStdString();
}
