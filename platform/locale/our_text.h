// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Our texts in the user's language wherever they are made. Once the application exists, through
// the translators it installed (installTranslations); before it does (the command line is read
// and may be refused first), through ours, loaded on first use for the user's locale. In C,
// POSIX and English locales, and for a text no translation has, the English as written. Any
// thread.
//
// Each text is written in English where it is made and marked with
// QT_TRANSLATE_NOOP(context, ...) so that lupdate finds it.

#include <QString>

#include <initializer_list>
#include <string>
#include <string_view>

QString ourText(const char* context, const char* english);

// The translated text with %1, %2 ... %9 replaced by fill's bytes, in one pass: a name that is
// not UTF-8 keeps its bytes (a line on stderr shows the file as it is named), and a filled-in
// text that holds "%1" stays as it is. A placeholder with no fill stays as written.
std::string ourText(const char* context, const char* english,
                    std::initializer_list<std::string_view> fill);

// The same as text that a window shows (bytes that are not UTF-8 become U+FFFD).
QString ourQText(const char* context, const char* english,
                 std::initializer_list<std::string_view> fill);
