// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/titles/looked_up_titles.h"

#include <algorithm>

namespace {

std::string pick(const std::string& fromDisc, const std::string& lookedUp) {
    return fromDisc.empty() ? lookedUp : fromDisc;
}

DiscTextEntry pick(const DiscTextEntry& fromDisc, const DiscTextEntry& lookedUp) {
    return {pick(fromDisc.title, lookedUp.title), pick(fromDisc.performer, lookedUp.performer)};
}

} // namespace

DiscText mergeTitles(const DiscText& fromDisc, const DiscText& lookedUp) {
    DiscText merged;
    merged.disc = pick(fromDisc.disc, lookedUp.disc);
    const std::size_t count = std::max(fromDisc.tracks.size(), lookedUp.tracks.size());
    merged.tracks.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const DiscTextEntry none;
        merged.tracks[i] = pick(i < fromDisc.tracks.size() ? fromDisc.tracks[i] : none,
                                i < lookedUp.tracks.size() ? lookedUp.tracks[i] : none);
    }
    return merged;
}
