// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/player_state.h"

#include "platform/media/media_player.h"

#include <cmath>
#include <limits>

void splitMinutesSeconds(std::int32_t ms, std::uint8_t& minutes, std::uint8_t& seconds) {
    minutes = static_cast<std::uint8_t>(ms / 60000);
    seconds = static_cast<std::uint8_t>((ms % 60000) / 1000);
}

std::uint8_t findCurrentTrack(MediaPlayer& player) {
    const std::int32_t p = player.position();
    const std::int32_t n = player.tracks();
    const int count = n % 256;
    for (int k = 1; k <= count; ++k) {
        if (p < player.trackPosition(k)) {
            return static_cast<std::uint8_t>(k - 1);
        }
    }
    return n == 0 ? 0 : static_cast<std::uint8_t>(n % 256);
}

QString timeText(std::uint8_t minutes, std::uint8_t seconds) {
    const QString sep = seconds / 10 != 0 ? QStringLiteral(":") : QStringLiteral(":0");
    return QString::number(minutes) + sep + QString::number(seconds);
}

std::int32_t scaledRound(std::int32_t a, std::int32_t b, std::int32_t c) {
    if (c == 0) {
        return 0;
    }
    const auto product =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
    const double rounded = std::nearbyint(static_cast<double>(product) / c);
    if (rounded >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (rounded <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(rounded);
}

std::int32_t percentOf(std::int32_t part, std::int32_t whole) {
    return scaledRound(part, 100, whole);
}
