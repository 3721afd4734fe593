// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound end of a file's pipeline: a volume element that follows the player's own output
// volume (sound source 5), then the program's audio sink.

#include <gst/gst.h>

namespace file_device {

class AudioOutput {
public:
    // Builds the bin "volume ! sink" at the current output volume and starts following it.
    // UI thread.
    AudioOutput();
    // Stops following the volume. Any thread, but after the pipeline no longer needs the bin.
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // The bin, as a floating reference for playbin's audio-sink property; call once.
    GstElement* takeBin();
    // The gain the volume element applies now, 0.0 to 1.0. Any thread.
    double gain() const;

private:
    // Set at construction; bin_ is cleared by takeBin(), on the thread that builds the
    // pipeline. The volume listener reads volume_ on the thread that sets the volume; GStreamer
    // guards the element itself.
    GstElement* bin_ = nullptr;    // floating until takeBin()
    GstElement* volume_ = nullptr; // our own reference, for the listener
    int listener_ = 0;
};

} // namespace file_device
