// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/cd/track_file.h"

#include "platform/media/cd/cue_sheet.h"
#include "platform/media/cd/decoded_track_file.h"
#include "platform/media/cd/raw_track_file.h"

namespace cd {

std::unique_ptr<TrackFile> openTrackFile(const std::string& path, const std::string& shownName,
                                         CueFileKind kind) {
    switch (kind) {
    case CueFileKind::RawLittleEndian:
        return openRawTrackFile(path, shownName, false);
    case CueFileKind::RawBigEndian:
        return openRawTrackFile(path, shownName, true);
    case CueFileKind::Decoded:
        break;
    }
    return openDecodedTrackFile(path, shownName);
}

} // namespace cd
