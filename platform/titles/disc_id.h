// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The identity of an audio disc as the online databases know it: the MusicBrainz disc ID, the
// FreeDB ID beside it, and the table of contents for MusicBrainz's fuzzy lookup, computed by
// libdiscid from the table of contents a media device reports (MediaDevice::discSectors).
//
// What counts is the audio session, as the disc's maker's drive reported it when the disc was
// entered in the database:
// - an enhanced CD (audio tracks, then a data track in a second session) is identified by its
//   audio tracks alone, with the lead-out of the audio session: the data track's start less
//   11,400 sectors (the session's lead-out, lead-in and pregap between the two sessions), as
//   a drive reports it; a disc image keeps no such gap and records where its first session
//   ends (DiscSectors::firstSessionEnd: where its last audio track ends, before the data
//   track's gap, or at a REM SESSION 02), and the audio ends there;
// - a hidden pregap before track 1 stays out of the first offset: track 1 starts where its
//   INDEX 01 is (the offsets are the tracks' starts, whatever precedes them);
// - a single-track disc is identified like any other.
// A disc without an audio track, or whose table libdiscid refuses, has no identity.

#include "platform/media/disc_sectors.h"

#include <optional>
#include <string>

struct DiscIdentity {
    std::string musicBrainzId; // 28 characters of [A-Za-z0-9._-], ending in '-'
    std::string freedbId;      // 8 lower-case hex digits
    // "first last leadout offset..." as the web service's toc= parameter takes it (spaces
    // between the numbers; a URL encodes them as '+').
    std::string toc;
    // Where the counted tracks are in the disc's list, from 1 (the disc's own numbers, which may
    // start at another, are in `toc`).
    int firstTrack = 0;
    int lastTrack = 0; // the last audio track of the first session
    bool operator==(const DiscIdentity&) const = default;
};

// The sectors between an enhanced CD's audio lead-out and its data track's start.
inline constexpr int kSessionGapSectors = 11400;

// Computes the identity; nothing for a disc with no audio track or a table that cannot be (a
// track before sector 150, starts not rising, more than 99 tracks). Any thread.
std::optional<DiscIdentity> identifyDisc(const DiscSectors& disc);
