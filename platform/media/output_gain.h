// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's own output volume (sound source 5) as a stage of a GStreamer pipeline, shared by
// the CD and file pipelines: "audioconvert ! F64 ! volume ! audioconvert" in one bin.
//
// The gain is output_volume::gainOf(volume): the mean of the two channels' levels over 65535,
// applied linearly to the amplitude (level 32768 halves every sample). It is applied to 64-bit
// float samples, where every 16-bit sample and every gain is exact, and the result is rounded
// once to the output's samples, without dither or noise shaping: at full volume the samples
// pass unchanged, at any other each is the source's sample times the gain, within half a step.

#include <gst/gst.h>

class OutputGain {
public:
    // Builds the bin at the current output volume and starts following it. With `format` (a raw
    // audio format such as "S16LE") the bin gives its samples in that format; without, in the
    // format the next element asks for. Any thread.
    explicit OutputGain(const char* format = nullptr);
    // Stops following the volume. After the pipeline no longer needs the bin.
    ~OutputGain();
    OutputGain(const OutputGain&) = delete;
    OutputGain& operator=(const OutputGain&) = delete;

    // The bin, a floating reference until a pipeline or bin takes it; call once.
    GstElement* takeBin();
    // The gain applied now, 0.0 to 1.0. Any thread.
    double gain() const;

private:
    // Set at construction. The listener reads volume_ on the thread that sets the volume;
    // GStreamer guards the element itself.
    GstElement* bin_ = nullptr;    // floating until takeBin()
    GstElement* volume_ = nullptr; // our own reference, for the listener
    int listener_ = 0;
};
