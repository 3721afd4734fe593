// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A cue sheet as libcue reads it: the files it names, with their type words, and its tracks
// with their indexes, gaps and CD-Text. Nothing here touches the files themselves.

#include "platform/media/cd/cd_toc.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cd {

enum class CueFileKind {
    RawLittleEndian, // BINARY: raw sectors as 16-bit little-endian samples
    RawBigEndian,    // MOTOROLA: the same, each sample byte-swapped
    Decoded,         // any other type word (WAVE, FLAC, MP3, APE, ...): an audio file to decode
};

struct CueFile {
    std::string name; // as the sheet writes it (relative to the sheet's folder, or absolute)
    CueFileKind kind;
};

struct CueTrack {
    std::size_t file;            // index into CueSheet::files
    bool audio;                  // false for data tracks (MODE1/..., MODE2/...)
    std::int32_t bytesPerSector; // in the file: 2352, or 2048 and such for cooked data tracks
    std::int64_t index0;         // INDEX 00 in sectors from the file's start; -1 when absent
    std::int64_t index1;         // INDEX 01: where the track starts
    bool index0InPreviousFile;   // INDEX 00 came before the FILE line that holds INDEX 01
    std::int64_t silentPregap;   // PREGAP: sectors of silence before INDEX 01, not in the file
    std::int64_t silentPostgap;  // POSTGAP: sectors of silence after the track
    CdTextEntry text;
};

struct CueSheet {
    std::vector<CueFile> files; // in the order the sheet first uses them
    std::vector<CueTrack> tracks;
    CdTextEntry text;
};

// Reads a cue sheet's text. Raises SourceError saying what is wrong when it is not a cue sheet
// or names no usable track. Any thread (libcue's parser is shared and taken in turn).
CueSheet parseCueSheet(std::string_view text);

} // namespace cd
