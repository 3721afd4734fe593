// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a stored text becomes an integer: "0x"/"0X" followed by hexadecimal digits; otherwise
// leading blanks, an optional sign, then decimal digits or "$" and hexadecimal digits. Anything
// that does not parse whole (the empty text included) yields the default.

#include <QString>

#include <cstdint>

std::int32_t parseStoredInteger(const QString& text, std::int32_t fallback);
