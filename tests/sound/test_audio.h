// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The test audio: seeded noise (never a silent frame, so that silence in a recording is always
// a gap and a shifted copy never matches), the discs and files made of it, and the search for
// it in a recording.

#include "sound/monitor_recorder.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sound_test {

// CD audio: 588 frames to a sector; a disc's first track starts 150 sectors in.
inline constexpr std::int64_t kFramesPerSector = 588;
inline constexpr std::int64_t kFirstTrackLba = 150;
inline constexpr int kFramesPerSecond = 44100;

std::vector<Frame> noise(std::size_t frames, std::uint32_t seed);

// Writes the frames as a 44.1 kHz 16-bit stereo WAV file.
void writeWave(const std::filesystem::path& file, const std::vector<Frame>& frames);
// Encodes a WAV file as FLAC through GStreamer; false when it cannot.
bool encodeFlac(const std::filesystem::path& wave, const std::filesystem::path& flac);

// A disc of noise: tracks of the given numbers of sectors, one after the other.
struct NoiseDisc {
    std::vector<std::int64_t> trackSectors;
    std::vector<Frame> audio; // the whole disc's audio, track 1's first frame first

    explicit NoiseDisc(std::vector<std::int64_t> sectors, std::uint32_t seed = 20);
    // The first frame of track n (1-based) in `audio`.
    std::int64_t trackStart(int n) const;
    // One raw image and a cue sheet naming it BINARY: the cue sheet's path.
    std::filesystem::path writeBinary(const std::filesystem::path& dir) const;
    // A rip: one FLAC file per track and a cue sheet naming them; empty when FLAC cannot be
    // made here.
    std::filesystem::path writeFlacRip(const std::filesystem::path& dir) const;
};

// Where the frames expected[from, from + count) occur in the recording, searched from `after`.
std::optional<std::size_t> find(const std::vector<Frame>& recording,
                                const std::vector<Frame>& expected, std::size_t from,
                                std::size_t count = 256, std::size_t after = 0);
// The first frame of the recording, from `after`, that is not silent.
std::optional<std::size_t> firstSound(const std::vector<Frame>& recording, std::size_t after = 0);

// Compares recording[at, at + count) with expected[from, from + count): empty when equal, else
// where and how they differ (the index of the first difference, and where the expected frame
// there is found instead, which tells a loss from an insertion).
std::string differences(const std::vector<Frame>& recording, std::size_t at,
                        const std::vector<Frame>& expected, std::size_t from, std::size_t count);

// A stretch of the expected audio heard without a break: `length` frames from expected frame
// `from` (from is -1 for sound that is not in the expected audio at all).
struct HeardRun {
    long long from;
    std::size_t length;
    bool operator==(const HeardRun&) const = default;
};
// The recording as runs of the expected audio, silence left out: a recording that heard the
// audio from frame 0 to 500, paused, then heard 500 to the end is one run {0, end}; one that
// skipped or repeated frames has a run that starts elsewhere.
std::vector<HeardRun> heardRuns(const std::vector<Frame>& recording,
                                const std::vector<Frame>& expected);
std::string describe(const std::vector<HeardRun>& runs);

// A temporary folder, removed at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return dir_; }

private:
    std::filesystem::path dir_;
};

} // namespace sound_test
