// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/cd/track_file.h"

#include "platform/media/cd/cue_sheet.h"
#include "platform/media/cd/decoded_track_file.h"
#include "platform/media/cd/raw_track_file.h"

namespace cd {

std::unique_ptr<TrackFile> openTrackFile(const std::string& path, const std::string& shownName,
                                         CueFileKind kind, const std::string& document) {
    switch (kind) {
    case CueFileKind::RawLittleEndian:
        return openRawTrackFile(path, shownName, false, document);
    case CueFileKind::RawBigEndian:
        return openRawTrackFile(path, shownName, true, document);
    case CueFileKind::Decoded:
        break;
    }
    return openDecodedTrackFile(path, shownName, document);
}

} // namespace cd
