// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound of one file a cue sheet or table of contents names, read as 16-bit little-endian stereo
// at 44.1 kHz: raw sectors straight from the file, or any audio file decoded by GStreamer. A track
// file belongs to the reader thread once the image is open.

#include <cstdint>
#include <memory>
#include <string>

namespace cd {

enum class CueFileKind;

class TrackFile {
public:
    virtual ~TrackFile() = default;
    // Length in bytes of sound (a decoded file's rounded up to whole sectors), as measured at
    // open.
    virtual std::int64_t bytes() const = 0;
    enum class Read { Done, Ended, Failed };
    // Reads `count` bytes from `offset` into out. Ended when the file ends before them (it may
    // have shrunk since it was opened), Failed when it cannot be read; `why` then says so for
    // the user.
    virtual Read read(std::int64_t offset, std::int64_t count, std::uint8_t* out,
                      std::string& why) = 0;
    // Lets go of what reading holds (a decoder) until the next read. Reader thread.
    virtual void rest() {}
};

// Opens the file at path as the sheet's type word says. Raises SourceError naming the file
// (and `document`, the sheet that names it) when it is missing, unreadable or not decodable
// (with GStreamer's text).
std::unique_ptr<TrackFile> openTrackFile(const std::string& path, const std::string& shownName,
                                         CueFileKind kind, const std::string& document);

} // namespace cd
