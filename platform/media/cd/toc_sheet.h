// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A cdrdao table of contents (.toc) read as cdrdao's manual page describes the format: a header
// (CATALOG, CD_DA / CD_ROM / CD_ROM_XA / CD_I, a CD_TEXT block with its LANGUAGE_MAP), then
// tracks, each a mode and the pieces its sectors are made of, in order: audio from files (FILE
// or AUDIOFILE, raw or WAVE, with a start, a length, SWAP and a #byte offset), data from files
// (DATAFILE), silence (SILENCE) and zeros (ZERO); with its pregap (START, PREGAP), flags, ISRC,
// index marks and CD-Text. Nothing here touches the files themselves.

#include "platform/media/cd/cd_toc.h"
#include "platform/media/cd/cue_sheet.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cd {

// A run of a track's sectors: from a file, or zeros. Lengths and offsets are in bytes of the
// track's sectors as its files hold them.
struct TocPiece {
    int file;            // index into TocSheet::files; -1 for zeros (SILENCE, ZERO, PREGAP)
    std::int64_t offset; // bytes into the file where the piece starts (of its sound, if decoded)
    std::int64_t bytes;  // how many; -1: to the end of the file
    int line;            // the line that gives it, for messages
};

struct TocTrack {
    bool audio;
    bool preEmphasis = false;    // an audio track flagged PRE_EMPHASIS
    std::int32_t bytesPerSector; // in its files: by its mode, with any sub-channel data
    std::vector<TocPiece> pieces;
    // Where the pregap (index 0) ends and the track proper starts: after the first
    // startAfterPieces pieces (rounded up to a whole sector), or at startSectors; neither: -1.
    int startAfterPieces = -1;
    std::int64_t startSectors = -1;
    int startLine = 0;
    int line = 0; // the TRACK line
    CdTextEntry text;
};

struct TocSheet {
    std::vector<CueFile> files; // one a FILE, AUDIOFILE or DATAFILE line
    std::vector<TocTrack> tracks;
    CdTextEntry text;
};

// Reads a table of contents' text. Raises SourceError saying what is wrong and on which line.
// Any thread.
TocSheet parseTocSheet(std::string_view text);

} // namespace cd
