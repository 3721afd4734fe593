// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/media_warm_up.h"

#include "platform/media/gst_support.h"

std::jthread warmUpMedia() {
    return std::jthread([] { gst_support::ensureInitialised(); });
}
