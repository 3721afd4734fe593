// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/file/file_audio_output.h"

#include "platform/media/gst_support.h"

namespace file_device {

AudioOutput::AudioOutput() {
    gst_support::ensureInitialised();
    bin_ = gst_bin_new("file-audio");
    GstElement* volume = gain_.takeBin();
    GstElement* sink = gst_support::makeAudioSink();
    gst_bin_add_many(GST_BIN(bin_), volume, sink, nullptr);
    gst_element_link(volume, sink);
    GstPad* target = gst_element_get_static_pad(volume, "sink");
    gst_element_add_pad(bin_, gst_ghost_pad_new("sink", target));
    gst_object_unref(target);
}

AudioOutput::~AudioOutput() {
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
    return gain_.gain();
}

} // namespace file_device
