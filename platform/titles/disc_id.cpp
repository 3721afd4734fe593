// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/titles/disc_id.h"

#include <discid/discid.h>

#include <array>
#include <memory>

namespace {

constexpr int kMaxTrack = 99;
constexpr int kFirstPossibleSector = 150;

} // namespace

std::optional<DiscIdentity> identifyDisc(const DiscSectors& disc) {
    const auto& tracks = disc.tracks;
    if (tracks.empty() || tracks.size() > static_cast<std::size_t>(kMaxTrack)) {
        return std::nullopt;
    }
    // The audio tracks counted: from the first audio track up to the first data track after
    // it. A data track before the audio (a "mixed mode" disc: data in track 1) keeps its
    // number and position; libdiscid takes a first track other than 1.
    std::size_t first = 0;
    while (first < tracks.size() && !tracks[first].audio) {
        ++first;
    }
    if (first == tracks.size()) {
        return std::nullopt;
    }
    std::size_t end = first;
    while (end < tracks.size() && tracks[end].audio &&
           (disc.firstSessionEnd <= 0 || tracks[end].start < disc.firstSessionEnd)) {
        ++end;
    }
    std::int32_t leadout = disc.leadout;
    if (disc.firstSessionEnd > 0 && end < tracks.size()) {
        // An image that records where its first session ends (it keeps no gap between the
        // sessions): the audio session ends there.
        leadout = disc.firstSessionEnd;
    } else if (end < tracks.size()) {
        // A data track after the audio on a drive: the audio session ends 11,400 sectors before
        // it. A table that keeps no such gap (the data track right after the audio) ends its
        // audio where the data begins.
        leadout = tracks[end].start - kSessionGapSectors;
        if (leadout <= tracks[end - 1].start) {
            leadout = tracks[end].start;
        }
    }

    // The disc's own track numbers: tracks[i] is number firstTrack + i.
    const int numbered = disc.firstTrack;
    if (numbered < 1 || numbered - 1 + static_cast<int>(tracks.size()) > kMaxTrack) {
        return std::nullopt;
    }
    // offsets[0] is the lead-out, offsets[n] the start of track number n.
    std::array<int, kMaxTrack + 1> offsets{};
    offsets[0] = leadout;
    std::int32_t previous = kFirstPossibleSector - 1;
    for (std::size_t i = first; i < end; ++i) {
        if (tracks[i].start <= previous) {
            return std::nullopt;
        }
        previous = tracks[i].start;
        offsets[static_cast<std::size_t>(numbered) + i] = tracks[i].start;
    }
    if (leadout <= previous) {
        return std::nullopt;
    }
    const int firstTrack = static_cast<int>(first) + 1;
    const int lastTrack = static_cast<int>(end);
    const std::unique_ptr<DiscId, decltype(&discid_free)> id(discid_new(), &discid_free);
    if (!id || !discid_put(id.get(), numbered + firstTrack - 1, numbered + lastTrack - 1,
                           offsets.data())) {
        return std::nullopt;
    }
    DiscIdentity identity;
    identity.musicBrainzId = discid_get_id(id.get());
    identity.freedbId = discid_get_freedb_id(id.get());
    identity.toc = discid_get_toc_string(id.get());
    identity.firstTrack = firstTrack;
    identity.lastTrack = lastTrack;
    return identity;
}
