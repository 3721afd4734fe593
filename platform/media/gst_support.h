// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every GStreamer pipeline of the program shares: initialisation and the audio sink.

#include <gst/gst.h>

namespace gst_support {

// Initialises GStreamer once; safe from any thread.
void ensureInitialised();

// A new element from the factory of that name; raises std::runtime_error naming it when this
// GStreamer lacks it.
GstElement* makeElement(const char* factory);

// The sink for the program's sound: the system's audio output when the machine has one, else a
// null sink that keeps real time, so playing behaves the same without sound. Setting
// TONALIA_AUDIO_SINK=null in the environment forces the null sink (the tests do).
GstElement* makeAudioSink();

// True when makeAudioSink() gives the null sink.
bool usingNullSink();

// True when `sink`, made by makeAudioSink() for the system's output, found no output it could
// open (the sound server went away) and plays into a stand-in that keeps real time. It looks
// for an output again each time it is opened (from the NULL state).
bool isStandInSink(GstElement* sink);

} // namespace gst_support
