// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the CD device's sectors come from: a real drive or a disc image. A source belongs to
// the device's reader thread, which makes every call on it (opening happens before that thread
// starts); nothing here is shared.

#include "platform/media/cd/cd_toc.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace cd {

// A drive or image that cannot be used; the text says why, for the user.
class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
// The drive or image is held by another player.
class SourceBusy : public SourceError {
public:
    using SourceError::SourceError;
};

enum class MediumStatus { Absent, NotReady, Present };

class DiscSource {
public:
    virtual ~DiscSource() = default;
    // Whether this is a disc image (a virtual drive whose tray only loads and unloads).
    virtual bool isImage() const = 0;
    // The state of the drive, without reading the disc. An image is Present, except just after
    // a read found that its data ends before the sector read.
    virtual MediumStatus status() = 0;
    // True once after the drive saw a disc change (a tray opened and closed by hand).
    virtual bool mediumChanged() = 0;
    // Reads the table of contents; raises SourceError.
    virtual CdToc readToc() = 0;
    // Reads count audio sectors from lba into out (count x 2352 bytes of 16-bit little-endian
    // stereo samples). False when the read failed.
    virtual bool readAudio(std::int32_t lba, std::int32_t count, std::uint8_t* out) = 0;
    // Whether the Q sub-channel of sector lba flags pre-emphasis (a drive: some discs flag it
    // there alone, not in their table of contents; an image keeps every flag in its table).
    virtual bool emphasisInSubChannel(std::int32_t /*lba*/) { return false; }
    // Why the last read failed, for the user; empty when it did not.
    virtual std::string readError() const { return {}; }
    // While `interrupted` says so, a read in progress sends the drive no further command and
    // fails (its sound is not wanted any more).
    virtual void interruptWhen(std::function<bool()> /*interrupted*/) {}
    // How much sound is queued ahead of the listener, for a drive to spend on damage.
    virtual void cushionFrom(std::function<std::chrono::milliseconds()> /*queued*/) {}
    // Runs of sectors (LBA, from and to) that could not be read and were played as silence
    // since the last call, in order.
    struct Run {
        std::int32_t from;
        std::int32_t to;
    };
    virtual std::vector<Run> takeConcealed() { return {}; }
    // The reader plays on steadily (true: a drive is asked to read quietly) or has stopped
    // (false: the drive gets its full speed back).
    virtual void readingSteadily(bool /*steady*/) {}
    // The tray. Raise SourceError when the drive refuses.
    virtual void eject() = 0;
    virtual void closeTray() = 0;
};

} // namespace cd
