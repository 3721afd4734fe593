// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The devices of the running program: the CD audio device on the chosen drive, and the file
// device for media files.

#include "platform/media/media_device.h"

#include <memory>
#include <string>

// A factory whose openCdAudio() opens the CD audio device on drive (a device node or a disc
// image; empty: findDefaultDrive(), chosen once, now; openDisc() chooses another) and whose
// openFile() opens the file device. UI thread.
std::shared_ptr<MediaDeviceFactory> makeSystemDevices(const std::string& drive);

// Whether path names a disc image by its extension (.cue, .toc, .nrg, .iso, .bin; any case).
bool hasDiscImageName(const std::string& path);
