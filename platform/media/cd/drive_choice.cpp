// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/cd/drive_choice.h"

#include "platform/media/cd/cdio_messages.h"
#include "platform/paths/data_dir.h"

#include <cdio/cdio.h>

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::string findDemoDisc() {
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        const fs::path beside = exe.parent_path() / "data" / "demo" / "demo.cue";
        if (fs::exists(beside, error)) {
            return beside.string();
        }
    }
    const fs::path built = dataDir() / "demo" / "demo.cue";
    return fs::exists(built, error) ? built.string() : std::string();
}

std::string findDefaultDrive() {
    cd::takeLibcdioMessages();
    std::string drive;
    if (char** drives = cdio_get_devices(DRIVER_DEVICE)) {
        if (drives[0] != nullptr) {
            drive = drives[0];
        }
        cdio_free_device_list(drives);
    }
    return drive.empty() ? findDemoDisc() : drive;
}
