// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which sectors of a feed are de-emphasised, and the filter's state across them. A track the
// disc flags as mastered with pre-emphasis is filtered from its first sample to its last; every
// other track's samples pass untouched. The flag comes from the disc's table of contents, and on
// a drive also from the Q sub-channel of the track's sectors, which some discs alone carry.
//
// The filter starts each flagged stretch as if the disc had been played through to it: from the
// sector before it (the end of the track before, or the sound before a seek or a resumed pause,
// read again), so neither a boundary nor a seek is heard as a click.

#include "platform/media/cd/cd_toc.h"
#include "platform/media/cd/de_emphasis.h"
#include "platform/media/cd/disc_source.h"

#include <array>
#include <cstdint>
#include <vector>

namespace cd {

struct EmphasisTrack {
    std::int32_t first; // first sector
    std::int32_t end;   // the sector after its last
    bool flagged;       // by the table of contents
    bool operator==(const EmphasisTrack&) const = default;
};

// The disc's audio tracks as a feed sees them; no tracks when de-emphasis is turned off, and
// then every sample plays as the disc holds it.
struct EmphasisPlan {
    std::vector<EmphasisTrack> tracks;
    bool operator==(const EmphasisPlan&) const = default;
};

// The plan for a disc: its audio tracks with their flags (a data track's flag means nothing),
// or none when `on` is false. Any thread.
EmphasisPlan planDeEmphasis(const CdToc& toc, bool on);

class FeedDeEmphasis {
public:
    // A feed that starts at sector `first`. When that sector is to be filtered, the sector before
    // it is read from `source` to start the filter. Reader thread, as every call after.
    FeedDeEmphasis(EmphasisPlan plan, std::int32_t first, DiscSource& source);

    // De-emphasises what is flagged of `count` sectors read from `lba` (16-bit little-endian
    // stereo), in place. The feed's sectors come in order; a call that does not go on from the
    // last starts the filter afresh.
    void run(std::int32_t lba, std::int32_t count, std::uint8_t* sectors);

private:
    int trackAt(std::int32_t lba) const;
    bool flagged(int track, std::int32_t lba);
    void start(std::int32_t lba, const std::uint8_t* sector, const std::uint8_t* before);

    EmphasisPlan plan_;
    DiscSource& source_;
    // Per track: whether its sub-channel was read in this feed, and what it said.
    std::vector<bool> subChannelRead_;
    std::vector<bool> subChannelFlag_;
    DeEmphasisFilter filter_;
    bool filtering_ = false; // the filter's state is that after sector next_ - 1
    std::int32_t next_ = -1;
    // The last sector seen that was not filtered, as read: what a flagged sector after it
    // starts the filter from.
    std::array<std::uint8_t, kBytesPerSector> previous_{};
    std::int32_t previousLba_ = -1;
};

} // namespace cd
