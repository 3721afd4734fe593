// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/gst_support.h"

#include <cstdlib>
#include <cstring>
#include <mutex>

namespace gst_support {
namespace {

bool systemHasAudioOutput() {
    // An ALSA card or a running sound server counts as an output.
    if (std::getenv("PULSE_SERVER") != nullptr || std::getenv("PIPEWIRE_REMOTE") != nullptr) {
        return true;
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr) {
        const std::string base(runtime);
        for (const char* socket : {"/pulse/native", "/pipewire-0"}) {
            if (g_file_test((base + socket).c_str(), G_FILE_TEST_EXISTS)) {
                return true;
            }
        }
    }
    return g_file_test("/proc/asound/card0", G_FILE_TEST_EXISTS);
}

} // namespace

void ensureInitialised() {
    static std::once_flag once;
    std::call_once(once, [] { gst_init(nullptr, nullptr); });
}

bool usingNullSink() {
    static const bool useNull = [] {
        const char* forced = std::getenv("TONALIA_AUDIO_SINK");
        if (forced != nullptr && std::strcmp(forced, "null") == 0) {
            return true;
        }
        return !systemHasAudioOutput();
    }();
    return useNull;
}

GstElement* makeAudioSink() {
    ensureInitialised();
    GstElement* sink = nullptr;
    if (!usingNullSink()) {
        sink = gst_element_factory_make("autoaudiosink", nullptr);
    }
    if (sink == nullptr) {
        sink = gst_element_factory_make("fakesink", nullptr);
        g_object_set(sink, "sync", TRUE, nullptr);
    }
    return sink;
}

} // namespace gst_support
