#include "platform/ui/font_warm_up.h"

#include <fontconfig/fontconfig.h>

std::jthread warmUpFonts() {
    return std::jthread([] { FcInit(); });
}
