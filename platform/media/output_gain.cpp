// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/output_gain.h"

#include "platform/media/gst_support.h"
#include "platform/sound/output_volume.h"

using gst_support::makeElement;

OutputGain::OutputGain(const char* format) {
    gst_support::ensureInitialised();
    GstElement* toFloat = makeElement("audioconvert");
    GstElement* floatOnly = makeElement("capsfilter");
    GstElement* volume = makeElement("volume");
    GstElement* toSamples = makeElement("audioconvert");
    GstCaps* floatCaps =
        gst_caps_new_simple("audio/x-raw", "format", G_TYPE_STRING, "F64LE", nullptr);
    g_object_set(floatOnly, "caps", floatCaps, nullptr);
    gst_caps_unref(floatCaps);
    gst_util_set_object_arg(G_OBJECT(toSamples), "dithering", "none");
    gst_util_set_object_arg(G_OBJECT(toSamples), "noise-shaping", "none");

    bin_ = gst_bin_new("output-gain");
    gst_bin_add_many(GST_BIN(bin_), toFloat, floatOnly, volume, toSamples, nullptr);
    gst_element_link_many(toFloat, floatOnly, volume, toSamples, nullptr);
    GstElement* last = toSamples;
    if (format != nullptr) {
        // An output that takes anything (the null sink) would otherwise get the float samples.
        GstElement* formatOnly = makeElement("capsfilter");
        GstCaps* caps =
            gst_caps_new_simple("audio/x-raw", "format", G_TYPE_STRING, format, nullptr);
        g_object_set(formatOnly, "caps", caps, nullptr);
        gst_caps_unref(caps);
        gst_bin_add(GST_BIN(bin_), formatOnly);
        gst_element_link(toSamples, formatOnly);
        last = formatOnly;
    }
    GstPad* in = gst_element_get_static_pad(toFloat, "sink");
    GstPad* out = gst_element_get_static_pad(last, "src");
    gst_element_add_pad(bin_, gst_ghost_pad_new("sink", in));
    gst_element_add_pad(bin_, gst_ghost_pad_new("src", out));
    gst_object_unref(in);
    gst_object_unref(out);

    volume_ = GST_ELEMENT(gst_object_ref(volume));
    g_object_set(volume_, "volume", output_volume::gainOf(output_volume::get()), nullptr);
    // Listeners are called under the volume's lock, which removeListener also takes, so none is
    // running once the destructor has removed it.
    GstElement* followed = volume_;
    listener_ = output_volume::addListener([followed](std::uint32_t value) {
        g_object_set(followed, "volume", output_volume::gainOf(value), nullptr);
    });
}

OutputGain::~OutputGain() {
    output_volume::removeListener(listener_);
    gst_object_unref(volume_);
    if (bin_ != nullptr) {
        gst_object_unref(gst_object_ref_sink(bin_));
    }
}

GstElement* OutputGain::takeBin() {
    GstElement* bin = bin_;
    bin_ = nullptr;
    return bin;
}

double OutputGain::gain() const {
    gdouble value = 0.0;
    g_object_get(volume_, "volume", &value, nullptr);
    return value;
}
