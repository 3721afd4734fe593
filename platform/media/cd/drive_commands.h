// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drive's commands for playing, beyond libcdio's table of contents: its reads, with C2 error
// pointers where the drive offers them, a sector's Q sub-channel, and its read speed. Reader
// thread, all of them.

#include <cdio/cdio.h>

#include <cstdint>
#include <memory>

namespace cd {

// What READ CD gives of the Q sub-channel after a sector's sound.
constexpr std::size_t kSubChannelQBytes = 16;

class DriveCommands {
public:
    virtual ~DriveCommands() = default;
    // Whether the drive gives C2 error pointers with its reads.
    virtual bool offersC2() = 0;
    // One read command: `count` sectors of sound from `lsn` into `audio` (2352 bytes each,
    // 16-bit little-endian stereo) and, when `c2` is not null, their C2 pointers into `c2` (294
    // bytes each; a pointer the drive did not send is left set). False when the drive failed it.
    virtual bool read(std::int32_t lsn, std::int32_t count, std::uint8_t* audio,
                      std::uint8_t* c2) = 0;
    // The 16 bytes of the Q sub-channel the drive reads with sector `lsn` (its first byte the
    // control nibble and the mode). False when the drive refused the command.
    virtual bool readSubChannelQ(std::int32_t lsn, std::uint8_t (&q)[kSubChannelQBytes]) = 0;
    // Asks the drive to read at most `speed` times as fast as the sound plays, or, with 0, as
    // fast as it can. False when the drive refused every way of asking.
    virtual bool setSpeed(int speed) = 0;
};

// The MMC commands of a real drive, through libcdio's handle (which stays the caller's).
std::unique_ptr<DriveCommands> mmcCommands(CdIo_t* cdio);

} // namespace cd
