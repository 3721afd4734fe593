// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The CD device's clocks and its read-error policy. The program uses the defaults; a test
// shortens the clocks so that a drive's disc change takes milliseconds, and tightens the
// policy so that giving up on a scratch shows within a short disc.

#include "platform/media/cd/read_policy.h"

#include <chrono>

namespace cd {

struct DeviceTuning {
    // How often an idle reader asks a real drive whether its disc changed.
    std::chrono::milliseconds drivePoll{1000};
    // A disc that changes while the player never saw the tray open is reported as "open" for at
    // least this long, so a player polling once a second notices the change.
    std::chrono::milliseconds changeShownFor{1100};
    ReadPolicy readPolicy{};
};

} // namespace cd
