// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the MusicBrainz web service's answer about a disc: a pure function from the bytes of
// the answer to the disc's titles, with no network, testable and fuzzed on its own
// (fuzz/titles_fuzzer.cpp).
//
// It reads both answers a disc lookup gets (JSON, with inc=recordings+artist-credits):
// - /ws/2/discid/<id>: the disc ({"id", "offsets", "sectors", "releases": [...]});
// - /ws/2/discid/-?toc=...: the fuzzy lookup by table of contents
//   ({"release-count", "release-offset", "releases": [...]}).
// A release there has "id", "title", "date", "artist-credit", "cover-art-archive" {"front"}
// and "media", each medium "position", "track-count", "discs" [{"id"}] and "tracks", each
// track "title", "artist-credit" and "recording" {"title", "artist-credit"}.
//
// Hostile answers (huge, deeply nested, wrong types, thousands of tracks, control characters,
// endless titles) give no titles or clean ones, never a crash.

#include "platform/titles/disc_id.h"
#include "platform/titles/looked_up_titles.h"

#include <QString>

#include <cstddef>
#include <string>
#include <string_view>

struct MusicBrainzAnswer {
    enum class Outcome {
        Titles,    // titles holds the chosen release's names
        NoMatch,   // a well-formed answer naming no release that fits the disc
        Malformed, // not an answer of the service (not JSON, not an object, too big)
    };
    Outcome outcome = Outcome::Malformed;
    LookedUpTitles titles;
};

// The largest answer read (a real one for a 99-track disc on several releases is a few hundred
// kilobytes).
inline constexpr std::size_t kMaxAnswerBytes = 8 * 1024 * 1024;

// Reads the answer for the disc of this identity. Of several releases it takes the one whose
// medium carries the disc's ID, then the earliest, then the lowest MBID (see the .cpp for why).
// Any thread.
MusicBrainzAnswer readMusicBrainzAnswer(std::string_view bytes, const DiscIdentity& disc);

// A text from the database made fit for one line of the list: control characters, line and
// paragraph separators turned to blanks, bidirectional controls and zero-width characters
// (U+200B to U+200F, U+202A to U+202E, U+2066 to U+2069, U+FEFF) removed, runs of blanks made one,
// cut to kMaxTitleLength characters (never inside a character).
std::string cleanTitle(const QString& text);
