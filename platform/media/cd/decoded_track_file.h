// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An audio file of any kind GStreamer can decode (WAV, FLAC, APE, WavPack, MP3, ...), read as
// CD sound: 44.1 kHz 16-bit stereo, with sample-exact positions.

#include "platform/media/cd/track_file.h"

namespace cd {

// Measures the file's length by decoding its start. Raises SourceError naming the file, with
// GStreamer's text, when it cannot be decoded. Any thread; the file is then read on one thread.
std::unique_ptr<TrackFile> openDecodedTrackFile(const std::string& path,
                                                const std::string& shownName,
                                                const std::string& document);

} // namespace cd
