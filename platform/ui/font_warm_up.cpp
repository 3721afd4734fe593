// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/font_warm_up.h"

#include <fontconfig/fontconfig.h>

std::jthread warmUpFonts() {
    return std::jthread([] { FcInit(); });
}
