#include "platform/media/cd/cdio_toc.h"

namespace cd {

CdToc readCdioToc(CdIo_t* cdio) {
    CdToc toc;
    const track_t first = cdio_get_first_track_num(cdio);
    const track_t count = cdio_get_num_tracks(cdio);
    if (first == CDIO_INVALID_TRACK || count == CDIO_INVALID_TRACK) {
        return toc;
    }
    for (track_t t = first; t < first + count; ++t) {
        toc.tracks.push_back({static_cast<std::int32_t>(cdio_get_track_lba(cdio, t)),
                              cdio_get_track_format(cdio, t) == TRACK_FORMAT_AUDIO});
    }
    toc.leadoutLba = cdio_get_track_lba(cdio, CDIO_CDROM_LEADOUT_TRACK);
    return toc;
}

} // namespace cd
