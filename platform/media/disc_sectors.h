// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A disc's table of contents in sectors, as a media device reports it for the disc's identity
// (the MusicBrainz and FreeDB disc IDs are computed from it, see platform/titles/disc_id.h).

#include <cstdint>
#include <vector>

struct DiscSectors {
    struct Track {
        // First sector (INDEX 01), counted from the start of the medium with the 2-second
        // lead-in, as libcdio's LBA and the disc ID's offsets count: track 1 of most discs
        // starts at 150.
        std::int32_t start = 0;
        bool audio = true;
        bool operator==(const Track&) const = default;
    };
    std::vector<Track> tracks; // the first track first; empty: no disc, or a medium that is not one
    std::int32_t leadout = 0;  // the sector after the last track
    int firstTrack = 1;        // the number of tracks[0] (a disc may start at another)
    // Where the first session ends, when the medium records it (a disc image keeps an enhanced
    // CD's sessions end to end); 0 when it does not (a drive: 11,400 sectors before the second
    // session's first track).
    std::int32_t firstSessionEnd = 0;
    bool operator==(const DiscSectors&) const = default;
};
