// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names of a disc as the online database gives them, and how they meet the disc's own
// CD-Text.

#include "platform/media/disc_text.h"

#include <string>

struct LookedUpTitles {
    // The disc's title and performer, and those of its tracks, laid out on the disc's own track
    // numbers (tracks[n - 1] is track n; a track the database does not list, such as an
    // enhanced CD's data track, has empty texts). Clean single-line texts, each at most
    // kMaxTitleLength characters.
    DiscText text;
    // The MusicBrainz release chosen (a lower-case UUID), for its cover art; empty when none.
    std::string releaseId;
    // Whether the Cover Art Archive holds a front cover of that release.
    bool frontCover = false;
    bool operator==(const LookedUpTitles&) const = default;
};

// The longest title or performer kept, in characters (a real one is far shorter; a longer one
// is cut so the list and the hint stay readable).
inline constexpr int kMaxTitleLength = 200;

// The titles to show for a disc: its CD-Text where the disc has a text, the database's where it
// has none, field by field (a disc that names its tracks but not its performers gets the
// performers from the database). The tracks are as many as the longer of the two lists.
DiscText mergeTitles(const DiscText& fromDisc, const DiscText& lookedUp);
