// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/system_devices.h"

#include "platform/media/cd/cd_device.h"
#include "platform/media/cd/drive_choice.h"
#include "platform/media/file/file_device.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace {

class SystemDevices : public MediaDeviceFactory {
public:
    explicit SystemDevices(std::string drive) : drive_(std::move(drive)) {}

    // UI thread.
    std::unique_ptr<MediaDevice> openCdAudio() override { return openCdDevice(drive_); }

    // UI thread.
    std::unique_ptr<MediaDevice> openFile(const std::string& path) override {
        return openFileDevice(path);
    }

    // UI thread. A file named as a disc image is one, even when broken, so that opening it
    // tells what is wrong with it; any other is one when it reads as a disc (a cue sheet under
    // another name), looked at without holding it.
    bool isDisc(const std::string& path) override {
        return hasDiscImageName(path) || checkCdDrive(path).empty();
    }

    // UI thread.
    std::unique_ptr<MediaDevice> openDisc(const std::string& path) override {
        std::unique_ptr<MediaDevice> device = openCdDevice(path);
        drive_ = path;
        return device;
    }

private:
    std::string drive_;
};

} // namespace

bool hasDiscImageName(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".cue" || extension == ".toc" || extension == ".nrg" ||
           extension == ".iso" || extension == ".bin";
}

std::shared_ptr<MediaDeviceFactory> makeSystemDevices(const std::string& drive) {
    return std::make_shared<SystemDevices>(drive.empty() ? findDefaultDrive() : drive);
}
