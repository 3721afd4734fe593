// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/file/file_kind_check.h"

#include "platform/media/file/file_messages.h"
#include "platform/media/media_device.h"
#include "platform/paths/outside_name.h"

namespace file_device {

void refuseWhatIsNotAFile(const std::string& path) {
    if (const std::string problem = outside_name::problem(path); !problem.empty()) {
        throw DeviceOpenError(cannotOpen(path, problem));
    }
    const outside_name::Look look = outside_name::lookAt(path);
    if (!look.problem.empty()) {
        throw DeviceOpenError(cannotOpen(path, look.problem));
    }
    switch (look.kind) {
    case outside_name::Kind::File:
        return;
    case outside_name::Kind::Missing:
        throw DeviceOpenError(missingFile(path));
    default:
        throw DeviceOpenError(notAFile(path, look.kind));
    }
}

} // namespace file_device
