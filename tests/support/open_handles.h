// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The number of file handles this process holds, for the tests that look for handle leaks.

#include <filesystem>
#include <system_error>

namespace test_support {

inline int openHandleCount() {
    int count = 0;
    std::error_code ignored;
    for (auto it = std::filesystem::directory_iterator("/proc/self/fd", ignored);
         it != std::filesystem::directory_iterator(); it.increment(ignored)) {
        ++count;
    }
    return count;
}

} // namespace test_support
