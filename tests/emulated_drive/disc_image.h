// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The disc in the emulated drive: a cue sheet over raw sectors (FILE ... BINARY or MOTOROLA;
// TRACK AUDIO, MODE1/2352, MODE1/2048, MODE2/2352; INDEX 00 and 01, PREGAP, FLAGS, CATALOG,
// ISRC; TITLE, PERFORMER and SONGWRITER of the disc and of each track, which become its
// CD-Text). Sectors count from 0, the first after the lead-in (libcdio's lsn).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace emulated_drive {

constexpr int kRawSectorBytes = 2352;
constexpr int kLeadIn = 150;

struct ImageTrack {
    int number = 0;
    bool audio = true;
    int control = 0;           // the Q sub-channel's control nibble: 4 data, 1 pre-emphasis, 2 copy
    std::int32_t startLsn = 0; // index 01
    std::int32_t pregapLsn = 0; // index 00 (or the PREGAP's start); startLsn when none
    std::string title, performer, songwriter, isrc;
    // Control bits the Q sub-channel carries and the table of contents does not, as on a disc
    // that flags pre-emphasis in its sub-channel alone (the sheet's FLAGS SUBCHANNEL_PRE).
    int subChannelOnlyControl = 0;
    int subChannelControl() const { return control | subChannelOnlyControl; }
};

class DiscImage {
public:
    // Null, with the reason in error, when the sheet cannot be read.
    static std::unique_ptr<DiscImage> load(const std::string& cueSheet, std::string& error);
    ~DiscImage();

    const std::vector<ImageTrack>& tracks() const { return tracks_; }
    std::int32_t leadOutLsn() const { return leadOut_; }
    const std::string& title() const { return title_; }
    const std::string& performer() const { return performer_; }
    const std::string& songwriter() const { return songwriter_; }
    const std::string& catalog() const { return catalog_; }
    bool hasText() const;
    // The track that holds lsn (its pregap included); null past the lead-out.
    const ImageTrack* trackAt(std::int32_t lsn) const;

    // The raw 2352 bytes of sector lsn as a drive hands them out: audio as little-endian
    // samples; a data sector with its sync and header. False past the disc's end.
    bool readRaw(std::int32_t lsn, std::uint8_t* out) const;

private:
    struct Piece {
        std::int32_t firstLsn = 0;
        std::int32_t count = 0;
        int file = -1; // -1: silence (a PREGAP)
        std::uint64_t byteStart = 0;
        int sectorBytes = kRawSectorBytes;
        bool swap = false; // MOTOROLA: big-endian samples
    };
    std::vector<ImageTrack> tracks_;
    std::vector<Piece> pieces_;
    std::vector<int> files_; // descriptors
    std::int32_t leadOut_ = 0;
    std::string title_, performer_, songwriter_, catalog_;
};

// MSF of an lba (lsn + 150) as a drive counts it, in binary.
struct Msf {
    int m, s, f;
};
Msf toMsf(std::int32_t lba);

} // namespace emulated_drive
