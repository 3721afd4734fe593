// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table of contents of a disc and the arithmetic of positions on it. Addresses are logical
// block addresses (LBA): sectors of 1/75 s from the start of the medium, so the first track of
// a disc usually starts at 150, after the 2-second lead-in. Positions in sound are samples of
// 1/44100 s from the same start (588 to a sector); the device reports milliseconds.

#include "platform/media/disc_text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace cd {

inline constexpr std::int32_t kSectorsPerSecond = 75;
inline constexpr std::int64_t kSamplesPerSecond = 44100;
inline constexpr std::int64_t kSamplesPerSector = kSamplesPerSecond / kSectorsPerSecond;
inline constexpr std::int32_t kBytesPerSector = 2352; // 588 stereo 16-bit samples
inline constexpr std::int32_t kLeadInSectors = 150;
inline constexpr int kMaxTracks = 99; // the most a disc's table of contents can number
// The last sector whose position in milliseconds still fits the device's signed 32-bit
// positions (a little over 596 hours).
inline constexpr std::int64_t kMaxDiscSectors = std::int64_t{0x7FFFFFFF} * kSectorsPerSecond / 1000;

struct CdTrack {
    std::int32_t lba; // first sector
    bool audio;
    bool preEmphasis = false; // an audio track mastered with pre-emphasis, to be de-emphasised
    bool operator==(const CdTrack&) const = default;
};

// The titles and performers a disc carries as CD-Text (or its cue sheet names).
using CdTextEntry = DiscTextEntry;
using CdText = DiscText;

struct CdToc {
    std::vector<CdTrack> tracks; // track 1 first
    std::int32_t leadoutLba = 0; // the sector after the last track
    CdText text;                 // kept with the table so later features can show titles
    int firstTrack = 1;          // the number of tracks[0]: a disc may start at another
    // Where the disc's first session ends, when the medium records it (a disc image that keeps
    // an enhanced CD's sessions end to end); 0 when it does not (a drive's table, whose second
    // session starts 11,400 sectors after the first one's end).
    std::int32_t firstSessionEnd = 0;

    bool operator==(const CdToc&) const = default;

    // The figures the device reports. Any thread (a CdToc is a value).
    // Track count: the number of tracks, but 1 for a disc without audio tracks.
    std::int32_t reportedTrackCount() const;
    bool hasAudio() const;
    // First sector of track n (from 1) and its length in sectors; n must be valid.
    std::int32_t trackLba(std::int32_t n) const;
    std::int32_t trackSectors(std::int32_t n) const;
    // Index (from 0) of the track holding sector lba; -1 before the first track.
    int trackIndexAt(std::int32_t lba) const;

    // What playing from sample position `from` covers: from the first audio sample at or after
    // it to the end of that run of audio tracks (a data track or the lead-out ends a run).
    // Empty when no audio follows. Positions in samples.
    struct Span {
        std::int64_t from;
        std::int64_t to;
    };
    std::optional<Span> audioSpanFrom(std::int64_t from) const;

    // Empty when the table is usable; otherwise what is wrong with it, for the user. A disc
    // longer than the device's millisecond positions can count is not usable.
    std::string problem() const;
};

// Conversions. Sectors and samples become milliseconds rounded up, and milliseconds become the
// sector holding them, so that lbaOfMs(msOfLba(x)) == x and a length in milliseconds holds
// exactly its number of frames (75 to a second) when counted down again.
std::int32_t msOfLba(std::int64_t lba);
std::int32_t msOfSamples(std::int64_t samples);
std::int32_t lbaOfMs(std::int64_t ms);
inline std::int64_t samplesOfLba(std::int64_t lba) {
    return lba * kSamplesPerSector;
}

} // namespace cd
