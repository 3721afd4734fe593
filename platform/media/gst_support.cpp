// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/gst_support.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <string>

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

GstElement* makeElement(const char* factory) {
    GstElement* element = gst_element_factory_make(factory, nullptr);
    if (element == nullptr) {
        throw std::runtime_error(std::string("GStreamer has no element ") + factory);
    }
    return element;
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

bool isStandInSink(GstElement* sink) {
    if (usingNullSink() || !GST_IS_BIN(sink)) {
        return false;
    }
    // The automatic sink holds the output it chose as its one child.
    bool standIn = false;
    GstIterator* children = gst_bin_iterate_elements(GST_BIN(sink));
    GValue item = G_VALUE_INIT;
    while (gst_iterator_next(children, &item) == GST_ITERATOR_OK) {
        GstElementFactory* factory =
            gst_element_get_factory(GST_ELEMENT(g_value_get_object(&item)));
        if (factory != nullptr &&
            g_strcmp0(gst_plugin_feature_get_name(GST_PLUGIN_FEATURE(factory)), "fakesink") == 0) {
            standIn = true;
        }
        g_value_reset(&item);
    }
    g_value_unset(&item);
    gst_iterator_free(children);
    return standIn;
}

} // namespace gst_support
