// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test failures show texts as texts.

#include <QString>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
