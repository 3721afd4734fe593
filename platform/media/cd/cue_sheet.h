// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A cue sheet: the files it names, with their type words, and its tracks with their indexes,
// gaps and CD-Text. Each line is checked and written out again in the form libcue knows (so it
// never has anything to complain of on standard error), then read with libcue. Nothing here
// touches the files themselves.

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

// One FILE line: a file named twice is one file read from its start at each.
struct CueFile {
    std::string name; // as the sheet writes it, in UTF-8 (relative to its folder, or absolute)
    CueFileKind kind;
    // The name's bytes in the sheet where they differ from `name` (a sheet in a code page);
    // empty otherwise. A file is looked for by these first.
    std::string writtenName = {};
    // Only data tracks start in it: a data track rippers leave out (the file is then missing)
    // is a data track of the disc all the same, as long as the sheet's indexes in the file say.
    bool onlyData = false;
    std::int64_t impliedBytes = 0; // the furthest index the sheet gives in it, in bytes
};

struct CueTrack {
    std::size_t file;            // index into CueSheet::files
    bool audio;                  // false for data tracks (MODE1/..., MODE2/..., CDG, ...)
    bool preEmphasis;            // an audio track whose FLAGS line names PRE
    std::int32_t bytesPerSector; // in the file: 2352, or 2048 and such for cooked data tracks
    std::int64_t index0;         // INDEX 00 in sectors from the file's start; -1 when absent
    std::int64_t index1;         // INDEX 01: where the track starts
    bool index0InPreviousFile;   // INDEX 00 came before the FILE line that holds INDEX 01
    std::int64_t silentPregap;   // PREGAP: sectors of silence before INDEX 01, not in the file
    std::int64_t silentPostgap;  // POSTGAP: sectors of silence after the track
    CdTextEntry text;
    int index0Line = 0; // where the sheet gives them, for messages
    int index1Line = 0;
    // A data track the ripper left out (only an INDEX 00, or no index at all): it starts where
    // its INDEX 00 is (or where its file starts), and has none of its sectors in the image.
    bool unripped = false;
    int session = 1; // from the sheet's REM SESSION lines; 1 without any
};

struct CueSheet {
    std::vector<CueFile> files; // one a FILE line, in the sheet's order
    std::vector<CueTrack> tracks;
    CdTextEntry text;
    int firstTrackNumber = 1; // the sheet's number of its first track, as a disc's table has it
};

// Reads a cue sheet's bytes, in any of the encodings of sheet_text.h and with any line ends
// (LF, CRLF, or CR alone). Keywords may be in any case; a track of a data mode libcue does not
// know (EAC's MODEx/2xxx, CDG) is a data track. Raises SourceError saying what is wrong, and on
// which line, when it is not a cue sheet or names no usable track. Any thread (libcue's parser
// is shared and taken in turn).
CueSheet parseCueSheet(std::string_view text);

} // namespace cd
