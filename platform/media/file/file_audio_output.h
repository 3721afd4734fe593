// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound end of a file's pipeline: the player's own output volume (sound source 5, see
// OutputGain), then the program's audio sink.

#include "platform/media/output_gain.h"

#include <gst/gst.h>

namespace file_device {

class AudioOutput {
public:
    // Builds the bin "gain ! sink" at the current output volume and starts following it.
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
    // pipeline. The gain guards itself.
    OutputGain gain_;
    GstElement* bin_ = nullptr; // floating until takeBin()
};

} // namespace file_device
