// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The devices' messages, which reach the error box or stderr, in the user's language (English
// in C, POSIX and English locales). Each is written in English at its place and marked with
// QT_TRANSLATE_NOOP("MediaDevice", ...) so that lupdate finds it. Any thread, before the
// application exists too.

#include "platform/locale/our_text.h"

#include <QCoreApplication>
#include <QString>

#include <string>

// The texts more than one device gives, so that each is one text to translate.
namespace device_texts {
inline const char* const kOutOfRange = QT_TRANSLATE_NOOP(
    "MediaDevice", "The specified parameter is out of range for the specified command");
inline const char* const kNotPaused = QT_TRANSLATE_NOOP("MediaDevice", "The device is not paused");
inline const char* const kUnknownError = QT_TRANSLATE_NOOP("MediaDevice", "Unknown error code");
inline const char* const kOpenTimedOut =
    QT_TRANSLATE_NOOP("MediaDevice", "The file did not open within the time allowed");
} // namespace device_texts

inline std::string deviceText(const char* english) {
    return ourText("MediaDevice", english).toStdString();
}

// english with %1, %2 ... filled in by the fills' bytes, in one pass; a filled-in text that holds
// "%" stays as it is.
template <typename... Fill> std::string deviceText(const char* english, const Fill&... fill) {
    return ourText("MediaDevice", english, {std::string_view(fill)...});
}
