// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/cd/feed_de_emphasis.h"

#include <algorithm>
#include <cstring>

namespace cd {

// Works out which sectors of a disc may need de-emphasis and filters them in place as a feed
// passes through. The plan holds a sector range for each audio track; run looks up every sector's
// range, asks whether it is flagged, and either filters the sector or leaves it as read. Filter
// state carries over from call to call while flagged sectors follow on, and is rebuilt from the
// preceding raw sector when they do not.
EmphasisPlan planDeEmphasis(const CdToc& toc, bool on) {
    EmphasisPlan plan;
    if (!on) {
        return plan;
    }
    for (std::size_t i = 0; i < toc.tracks.size(); ++i) {
        const CdTrack& t = toc.tracks[i];
        // A track ends where the next begins, audio or not, so a data track leaves a gap in the
        // plan that trackAt answers with -1.
        const std::int32_t end = i + 1 < toc.tracks.size() ? toc.tracks[i + 1].lba : toc.leadoutLba;
        if (t.audio) {
            plan.tracks.push_back({t.lba, end, t.preEmphasis});
        }
    }
    return plan;
}

FeedDeEmphasis::FeedDeEmphasis(EmphasisPlan plan, std::int32_t first, DiscSource& source)
    : plan_(std::move(plan)), source_(source), subChannelRead_(plan_.tracks.size(), false),
      subChannelFlag_(plan_.tracks.size(), false) {
    const int track = trackAt(first);
    // The track test comes first because flagged indexes with it unchecked.
    if (track < 0 || !flagged(track, first) || trackAt(first - 1) < 0) {
        return;
    }
    // A failed read leaves the filter to start on the first sample alone.
    if (source_.readAudio(first - 1, 1, previous_.data())) {
        previousLba_ = first - 1;
    }
}

int FeedDeEmphasis::trackAt(std::int32_t lba) const {
    const auto& tracks = plan_.tracks;
    // Needs the ranges in ascending order. With tracks at 0 and 1000, sector 999 finds the second
    // and steps back to index 0, while sector 1000 gives index 1.
    const auto after =
        std::upper_bound(tracks.begin(), tracks.end(), lba,
                         [](std::int32_t at, const EmphasisTrack& t) { return at < t.first; });
    if (after == tracks.begin() || lba >= std::prev(after)->end) {
        return -1;
    }
    return static_cast<int>(std::prev(after) - tracks.begin());
}

// Reader thread. The sub-channel is read once per track and feed, at the first of its sectors
// the feed plays: the drive is there already.
bool FeedDeEmphasis::flagged(int track, std::int32_t lba) {
    const auto i = static_cast<std::size_t>(track);
    if (plan_.tracks[i].flagged) {
        return true;
    }
    if (!subChannelRead_[i]) {
        // Marked before the answer is known, so a false one is kept too and the drive is not asked
        // again.
        subChannelRead_[i] = true;
        subChannelFlag_[i] = source_.emphasisInSubChannel(lba);
    }
    return subChannelFlag_[i];
}

void FeedDeEmphasis::start(std::int32_t lba, const std::uint8_t* sector,
                           const std::uint8_t* before) {
    filter_ = DeEmphasisFilter();
    if (before != nullptr) {
        filter_.settleOn(before);
        filter_.warmUp(before, kSamplesPerSector);
    } else {
        filter_.settleOn(sector);
    }
    next_ = lba;
}

void FeedDeEmphasis::run(std::int32_t lba, std::int32_t count, std::uint8_t* sectors) {
    if (plan_.tracks.empty() || count <= 0) {
        return;
    }
    bool lastFiltered = false;
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t at = lba + i;
        std::uint8_t* sector = sectors + std::size_t(i) * kBytesPerSector;
        const int track = trackAt(at);
        lastFiltered = track >= 0 && flagged(track, at);
        if (!lastFiltered) {
            filtering_ = false;
            continue;
        }
        // After a call ending at sector 109, next_ is 110; a call at 500 therefore restarts the
        // filter.
        if (!filtering_ || at != next_) {
            // The sector before, as read: earlier in this call, or kept from the call before.
            const std::uint8_t* before = nullptr;
            // A restart past the first sector means the one before was left unfiltered, so the
            // buffer still holds it raw.
            if (i > 0) {
                before = sector - kBytesPerSector;
            } else if (previousLba_ == at - 1) {
                before = previous_.data();
            }
            if (before != nullptr && trackAt(at - 1) < 0) {
                before = nullptr; // no sound before the disc's first track
            }
            start(at, sector, before);
        }
        filter_.run(sector, kSamplesPerSector);
        filtering_ = true;
        next_ = at + 1;
    }
    // A filtered last sector is no longer raw, so it is not kept; filter_ itself carries on from
    // it.
    if (!lastFiltered) {
        const std::int32_t last = lba + count - 1;
        std::memcpy(previous_.data(), sectors + std::size_t(count - 1) * kBytesPerSector,
                    kBytesPerSector);
        previousLba_ = last;
    }
}

} // namespace cd
