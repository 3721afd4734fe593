// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/settings/settings_integer.h"

#include <optional>

namespace {

int hexDigit(QChar c) {
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
        return c.unicode() - '0';
    }
    if (c >= QLatin1Char('a') && c <= QLatin1Char('f')) {
        return c.unicode() - 'a' + 10;
    }
    if (c >= QLatin1Char('A') && c <= QLatin1Char('F')) {
        return c.unicode() - 'A' + 10;
    }
    return -1;
}

// Hexadecimal digits of a value up to 32 bits, with any number of leading zeros; the bit pattern
// wraps into the signed range ($FFFFFFFF = -1).
std::optional<std::uint32_t> parseHex(QStringView digits) {
    if (digits.isEmpty()) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    for (QChar c : digits) {
        const int d = hexDigit(c);
        if (d < 0 || value > 0x0FFFFFFFu) {
            return std::nullopt;
        }
        value = value << 4 | static_cast<std::uint32_t>(d);
    }
    return value;
}

std::optional<std::int64_t> parseDecimal(QStringView digits) {
    if (digits.isEmpty()) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return std::nullopt;
        }
        value = value * 10 + (c.unicode() - '0');
        if (value > 2147483648LL) {
            return std::nullopt;
        }
    }
    return value;
}

} // namespace

std::int32_t parseStoredInteger(const QString& text, std::int32_t fallback) {
    if (text.size() > 2 && text[0] == QLatin1Char('0') &&
        (text[1] == QLatin1Char('x') || text[1] == QLatin1Char('X'))) {
        const auto hex = parseHex(QStringView(text).mid(2));
        return hex ? static_cast<std::int32_t>(*hex) : fallback;
    }

    QStringView rest(text);
    while (!rest.isEmpty() && rest.front() == QLatin1Char(' ')) {
        rest = rest.mid(1);
    }
    bool negative = false;
    if (!rest.isEmpty() && (rest.front() == QLatin1Char('-') || rest.front() == QLatin1Char('+'))) {
        negative = rest.front() == QLatin1Char('-');
        rest = rest.mid(1);
    }
    if (!rest.isEmpty() && rest.front() == QLatin1Char('$')) {
        const auto hex = parseHex(rest.mid(1));
        if (!hex) {
            return fallback;
        }
        const auto value = static_cast<std::int32_t>(*hex);
        return negative ? static_cast<std::int32_t>(0u - *hex) : value;
    }
    const auto decimal = parseDecimal(rest);
    if (!decimal) {
        return fallback;
    }
    const std::int64_t value = negative ? -*decimal : *decimal;
    if (value > INT32_MAX || value < INT32_MIN) {
        return fallback;
    }
    return static_cast<std::int32_t>(value);
}
