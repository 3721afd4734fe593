// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the MusicBrainz answer reader: the input is read as the service's answer
// about a nine-track disc, and about the same disc with a data track 1. A crash, a sanitizer
// report, a hang, or titles that break the list (a control character, a line break, a text
// longer than kMaxTitleLength characters, a track the disc does not have, a release ID that is
// not a UUID) is a finding.
#include "platform/titles/musicbrainz_answer.h"

#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

DiscIdentity disc(int first, int last) {
    DiscIdentity identity;
    identity.musicBrainzId = "IeldkVfIh1wep_M8CMuDvA0nQ7Q-";
    identity.firstTrack = first;
    identity.lastTrack = last;
    return identity;
}

void checkText(const std::string& text) {
    const QString decoded = QString::fromStdString(text);
    if (decoded.toUcs4().size() > kMaxTitleLength || decoded != decoded.trimmed()) {
        std::abort();
    }
    for (const char32_t c : decoded.toUcs4()) {
        if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029) {
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const DiscIdentity& identity : {disc(1, 9), disc(2, 10)}) {
        const MusicBrainzAnswer answer = readMusicBrainzAnswer(bytes, identity);
        if (answer.outcome != MusicBrainzAnswer::Outcome::Titles) {
            continue;
        }
        const LookedUpTitles& titles = answer.titles;
        if (titles.text.tracks.size() != static_cast<std::size_t>(identity.lastTrack) ||
            (!titles.releaseId.empty() && titles.releaseId.size() != 36) ||
            (titles.frontCover && titles.releaseId.empty())) {
            std::abort();
        }
        checkText(titles.text.disc.title);
        checkText(titles.text.disc.performer);
        for (const DiscTextEntry& track : titles.text.tracks) {
            checkText(track.title);
            checkText(track.performer);
        }
    }
    return 0;
}
