// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/file/file_open_diagnosis.h"

#include <gst/base/gsttypefindhelper.h>
#include <gst/gst.h>

#include <fstream>
#include <vector>

namespace file_device {
namespace {

// The caps typefinding gives for the start of the file, or nullptr.
GstCaps* typeOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> head(64 * 1024);
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    const auto size = static_cast<gsize>(in.gcount());
    if (size == 0) {
        return nullptr;
    }
    const std::string::size_type dot = path.rfind('.');
    const std::string extension = dot == std::string::npos ? "" : path.substr(dot + 1);
    return gst_type_find_helper_for_data_with_extension(
        nullptr, reinterpret_cast<const guint8*>(head.data()), size,
        extension.empty() ? nullptr : extension.c_str(), nullptr);
}

// The element decodebin tries first for caps: the decodable factory of highest rank.
GstElement* firstElementFor(GstCaps* caps) {
    GList* all = gst_element_factory_list_get_elements(GST_ELEMENT_FACTORY_TYPE_DECODABLE,
                                                       GST_RANK_MARGINAL);
    GList* fitting = gst_element_factory_list_filter(all, caps, GST_PAD_SINK, FALSE);
    fitting = g_list_sort(fitting, gst_plugin_feature_rank_compare_func);
    GstElement* element = nullptr;
    if (fitting != nullptr) {
        element = gst_element_factory_create(GST_ELEMENT_FACTORY(fitting->data), nullptr);
    }
    gst_plugin_feature_list_free(fitting);
    gst_plugin_feature_list_free(all);
    return element;
}

} // namespace

std::optional<std::string> elementError(const std::string& path, int timeoutMs) {
    GstCaps* caps = typeOf(path);
    if (caps == nullptr) {
        return std::nullopt;
    }
    GstElement* decoder = firstElementFor(caps);
    gst_caps_unref(caps);
    if (decoder == nullptr) {
        return std::nullopt;
    }
    GstElement* pipeline = gst_pipeline_new("file-diagnosis");
    GstElement* source = gst_element_factory_make("filesrc", nullptr);
    g_object_set(source, "location", path.c_str(), nullptr);
    gst_bin_add_many(GST_BIN(pipeline), source, decoder, nullptr);

    std::optional<std::string> text;
    if (gst_element_link(source, decoder)) {
        GstBus* bus = gst_element_get_bus(pipeline);
        gst_element_set_state(pipeline, GST_STATE_PAUSED);
        GstMessage* message = gst_bus_timed_pop_filtered(
            bus, static_cast<GstClockTime>(timeoutMs) * GST_MSECOND,
            static_cast<GstMessageType>(GST_MESSAGE_ERROR | GST_MESSAGE_ASYNC_DONE));
        if (message != nullptr && GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR &&
            GST_MESSAGE_SRC(message) == GST_OBJECT(decoder)) {
            GError* error = nullptr;
            gst_message_parse_error(message, &error, nullptr);
            // "Internal data stream error" only says the element stopped (here: nothing is
            // linked after it); it is no reason of the file's.
            if (error != nullptr && error->message != nullptr &&
                !g_error_matches(error, GST_STREAM_ERROR, GST_STREAM_ERROR_FAILED)) {
                text = error->message;
            }
            g_clear_error(&error);
        }
        if (message != nullptr) {
            gst_message_unref(message);
        }
        gst_element_set_state(pipeline, GST_STATE_NULL);
        gst_object_unref(bus);
    }
    gst_object_unref(pipeline);
    return text;
}

} // namespace file_device
