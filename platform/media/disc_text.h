// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The titles and performers a disc carries as CD-Text (or its cue sheet names), as a media
// device reports them. Empty texts where the disc names none.

#include <string>
#include <vector>

struct DiscTextEntry {
    std::string title;
    std::string performer;
    bool operator==(const DiscTextEntry&) const = default;
};

struct DiscText {
    DiscTextEntry disc;
    std::vector<DiscTextEntry> tracks; // track 1 first; as many as the disc has tracks, or none
    bool operator==(const DiscText&) const = default;
};
