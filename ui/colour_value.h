// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours as the player stores them (0x00BBGGRR values) and as Qt draws them.

#include "core/lamp_colour.h"

#include <QColor>

#include <cstdint>

inline QColor colorFromValue(std::uint32_t bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

inline QColor colorFromValue(LampColour colour) {
    return colorFromValue(static_cast<std::uint32_t>(colour));
}

inline std::uint32_t valueFromColor(const QColor& color) {
    return static_cast<std::uint32_t>(color.red()) |
           static_cast<std::uint32_t>(color.green()) << 8 |
           static_cast<std::uint32_t>(color.blue()) << 16;
}
