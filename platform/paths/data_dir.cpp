// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/paths/data_dir.h"

#include "build_paths.h"

#include <system_error>

namespace fs = std::filesystem;

fs::path dataDirFor(const fs::path& exe, const fs::path& buildDataDir) {
    // bin/tonalia -> share/tonalia, the layout cmake --install and the package make.
    const fs::path installed = exe.parent_path().parent_path() / "share" / "tonalia";
    std::error_code error;
    if (!exe.empty() && fs::is_directory(installed, error)) {
        return installed;
    }
    return buildDataDir;
}

fs::path dataDir() {
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    return dataDirFor(error ? fs::path() : exe, fs::path(TONALIA_DATA_DIR));
}
