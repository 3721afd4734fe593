// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The device that plays one media file (wave, MIDI, video, MPEG and whatever else GStreamer can
// decode) through GStreamer's playbin, for the media player component's MediaKind::AutoSelect.

#include "platform/media/media_device.h"

#include <memory>
#include <string>

// Opens the file at path, synchronously: returns a stopped device at position 0, or raises
// DeviceOpenError with GStreamer's own error text when nothing can play the file. UI thread.
std::unique_ptr<MediaDevice> openFileDevice(const std::string& path);
