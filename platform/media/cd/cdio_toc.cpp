// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/cd/cdio_toc.h"

#include <cdio/cdtext.h>

namespace cd {
namespace {

std::string field(const cdtext_t* text, cdtext_field_t which, track_t track) {
    const char* value = cdtext_get_const(text, which, track);
    return value != nullptr ? std::string(value) : std::string();
}

// The disc's CD-Text in its first language, if it has any.
CdText readCdText(CdIo_t* cdio, track_t first, track_t count) {
    CdText result;
    const cdtext_t* text = cdio_get_cdtext(cdio);
    if (text == nullptr) {
        return result;
    }
    result.disc = {field(text, CDTEXT_FIELD_TITLE, 0), field(text, CDTEXT_FIELD_PERFORMER, 0)};
    for (track_t t = first; t < first + count; ++t) {
        result.tracks.push_back(
            {field(text, CDTEXT_FIELD_TITLE, t), field(text, CDTEXT_FIELD_PERFORMER, t)});
    }
    return result;
}

} // namespace

CdToc readCdioToc(CdIo_t* cdio) {
    CdToc toc;
    const track_t first = cdio_get_first_track_num(cdio);
    const track_t count = cdio_get_num_tracks(cdio);
    if (first == CDIO_INVALID_TRACK || count == CDIO_INVALID_TRACK) {
        return toc;
    }
    for (track_t t = first; t < first + count; ++t) {
        const bool audio = cdio_get_track_format(cdio, t) == TRACK_FORMAT_AUDIO;
        // The control bits of the track's entry; a data track's emphasis bit means nothing.
        const bool emphasis = audio && cdio_get_track_preemphasis(cdio, t) == CDIO_TRACK_FLAG_TRUE;
        toc.tracks.push_back(
            {static_cast<std::int32_t>(cdio_get_track_lba(cdio, t)), audio, emphasis});
    }
    toc.leadoutLba = cdio_get_track_lba(cdio, CDIO_CDROM_LEADOUT_TRACK);
    toc.firstTrack = first;
    toc.text = readCdText(cdio, first, count);
    return toc;
}

} // namespace cd
