// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/file/file_audio_output.h"

#include "platform/media/gst_support.h"
#include "platform/sound/output_volume.h"

namespace file_device {

AudioOutput::AudioOutput() {
    gst_support::ensureInitialised();
    bin_ = gst_bin_new("file-audio");
    GstElement* volume = gst_element_factory_make("volume", nullptr);
    GstElement* sink = gst_support::makeAudioSink();
    gst_bin_add_many(GST_BIN(bin_), volume, sink, nullptr);
    gst_element_link(volume, sink);
    GstPad* target = gst_element_get_static_pad(volume, "sink");
    gst_element_add_pad(bin_, gst_ghost_pad_new("sink", target));
    gst_object_unref(target);

    volume_ = GST_ELEMENT(gst_object_ref(volume));
    g_object_set(volume_, "volume", output_volume::gainOf(output_volume::get()), nullptr);
    // Listeners are called under the volume's lock, which removeListener also takes, so none is
    // running once the destructor has removed it.
    GstElement* followed = volume_;
    listener_ = output_volume::addListener([followed](std::uint32_t value) {
        g_object_set(followed, "volume", output_volume::gainOf(value), nullptr);
    });
}

AudioOutput::~AudioOutput() {
    output_volume::removeListener(listener_);
    gst_object_unref(volume_);
    if (bin_ != nullptr) {
        gst_object_unref(gst_object_ref_sink(bin_));
    }
}

GstElement* AudioOutput::takeBin() {
    GstElement* bin = bin_;
    bin_ = nullptr;
    return bin;
}

double AudioOutput::gain() const {
    gdouble value = 0.0;
    g_object_get(volume_, "volume", &value, nullptr);
    return value;
}

} // namespace file_device
