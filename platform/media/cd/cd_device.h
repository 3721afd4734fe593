// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The CD audio device: a real drive or a disc image, played by digital extraction.
//
// Threads: the user-interface thread makes every MediaDevice call; each answers from the state
// the device keeps, with no disc I/O. The device's reader thread does all reading and the tray,
// and tells the user-interface thread of disc changes through a small inbox. GStreamer's own
// threads carry the sound to the sink.

#include "platform/media/cd/cd_toc.h"
#include "platform/media/cd/device_tuning.h"
#include "platform/media/media_device.h"

#include <memory>
#include <string>

// Opens the CD audio device on drive: a drive's device node (/dev/sr0) or a disc image (.cue,
// .bin, .toc, .nrg, .iso). Raises DeviceOpenError with the text to show when the drive or image
// cannot be used, also when another player holds it. A disc image is loaded and stopped at the
// start of track 1 on return; a drive's disc may still be loading (mode 6 until it is). UI
// thread.
std::unique_ptr<MediaDevice> openCdDevice(const std::string& drive);

namespace cd {
class DiscSource;
// Opens the CD audio device on a drive or image already opened as a source (the tests put a
// fake drive, or a drive built on an image, here, with shorter clocks). UI thread.
std::unique_ptr<MediaDevice> openCdDeviceOn(std::unique_ptr<DiscSource> source,
                                            const DeviceTuning& tuning = {});
// What the user is told of a stretch of the disc, sector `from` to the sector before `to`, that
// could not be read and plays as silence. Any thread.
std::string unreadableText(const CdToc& toc, std::int32_t from, std::int32_t to);
} // namespace cd

// Checks that drive names a CD drive or a usable disc image, without holding it: empty when it
// does, else what is wrong, for the user. UI thread.
std::string checkCdDrive(const std::string& drive);
