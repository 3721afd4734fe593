#include "platform/media/cd/cdio_messages.h"

#include <cdio/logging.h>

#include <mutex>

namespace cd {
namespace {
thread_local std::string lastMessage;

void handler(cdio_log_level_t level, const char* message) {
    if (level >= CDIO_LOG_WARN && message != nullptr) {
        lastMessage = message;
    }
}
} // namespace

void takeLibcdioMessages() {
    static std::once_flag once;
    std::call_once(once, [] { cdio_log_set_handler(handler); });
}

void clearLibcdioMessage() {
    lastMessage.clear();
}

std::string lastLibcdioMessage() {
    return lastMessage;
}

} // namespace cd
