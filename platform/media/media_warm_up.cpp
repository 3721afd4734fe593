#include "platform/media/media_warm_up.h"

#include "platform/media/gst_support.h"

MediaWarmUp::MediaWarmUp() : thread_([] { gst_support::ensureInitialised(); }) {}

MediaWarmUp::~MediaWarmUp() {
    thread_.join();
}
