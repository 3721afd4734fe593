#include "platform/media/system_devices.h"

#include "platform/media/cd/cd_device.h"
#include "platform/media/cd/drive_choice.h"
#include "platform/media/file/file_device.h"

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

private:
    std::string drive_;
};

} // namespace

std::shared_ptr<MediaDeviceFactory> makeSystemDevices(const std::string& drive) {
    return std::make_shared<SystemDevices>(drive.empty() ? findDefaultDrive() : drive);
}
