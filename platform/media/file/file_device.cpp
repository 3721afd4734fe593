// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/file/file_device.h"

#include "platform/media/file/file_media_device.h"

std::unique_ptr<MediaDevice> openFileDevice(const std::string& path) {
    return std::make_unique<file_device::FileDevice>(path, file_device::Options{});
}
