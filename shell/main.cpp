// Program start: the application, its title, the main window (which opens the CD device while it
// is created), then the event loop until the main window closes.
#include "shell/program_start.h"

#include <QApplication>

namespace {
// Until the drive layer is in, no CD device can be opened: the window says the drive is in use
// and keeps trying.
class NoDevices : public MediaDeviceFactory {
public:
    std::unique_ptr<MediaDevice> openCdAudio() override { throw EMCIDeviceError("No CD device"); }
    std::unique_ptr<MediaDevice> openFile(const std::string&) override {
        throw EMCIDeviceError("No media device");
    }
};
} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    return runProgram(application,
                      FormDeps{std::make_shared<NoDevices>(), nullptr, makeSystemDialogs()});
}
