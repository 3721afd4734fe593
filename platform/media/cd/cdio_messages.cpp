// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/cd/cdio_messages.h"

#include <cdio/logging.h>

#include <mutex>

namespace cd {
namespace {
thread_local std::string lastMessage;
thread_local std::string lastNote;

void handler(cdio_log_level_t level, const char* message) {
    if (level >= CDIO_LOG_INFO && message != nullptr) {
        lastNote = message;
    }
    if (level >= CDIO_LOG_WARN && message != nullptr) {
        lastMessage = message;
    }
}
} // namespace

void takeLibcdioMessages() {
    static std::once_flag once;
    std::call_once(once, [] {
        cdio_log_set_handler(handler);
        // libcdio drops messages below this level before any handler sees them.
        cdio_loglevel_default = CDIO_LOG_INFO;
    });
}

void clearLibcdioMessage() {
    lastMessage.clear();
    lastNote.clear();
}

std::string lastLibcdioMessage() {
    return lastMessage;
}

std::string lastLibcdioNote() {
    return lastNote;
}

} // namespace cd
