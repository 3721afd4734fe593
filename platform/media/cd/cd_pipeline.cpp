// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/cd/cd_pipeline.h"
#include "platform/media/device_texts.h"

#include "platform/media/gst_support.h"
#include "platform/media/output_gain.h"
#include "platform/threads/ui_thread.h"

#include <gst/app/gstappsrc.h>
#include <gst/audio/gstaudiobasesink.h>

#include <stdexcept>

namespace cd {
namespace {

using gst_support::makeElement;

// How much sound the system's output holds ahead of what is heard, and how much it takes at a
// time. The output's own defaults (0.2 s in 10 ms pieces) run dry when its thread waits more
// than a fifth of a second for a busy processor; the sound server then plays silence and throws
// away the late samples, a gap and a loss. Half a second, taken in 50 ms pieces, rides out such
// waits. Pause and seek stay immediate (the output is corked or flushed); a change of the
// player's own volume is heard within this time.
constexpr gint64 kOutputBufferUs = 500000;
constexpr gint64 kOutputPieceUs = 50000;

// Any thread that adds an element: the system's output, once the automatic sink has chosen it.
void sizeOutputBuffer(GstBin*, GstBin*, GstElement* element, gpointer) {
    if (GST_IS_AUDIO_BASE_SINK(element)) {
        g_object_set(element, "buffer-time", kOutputBufferUs, "latency-time", kOutputPieceUs,
                     nullptr);
    }
}

} // namespace

CdPipeline::CdPipeline() = default;

// UI thread. The media framework loads after the window is up; the pipeline is made when the
// first feed starts, so opening the drive at start-up never waits for it.
void CdPipeline::build() {
    if (pipeline_ != nullptr) {
        return;
    }
    gst_support::ensureInitialised();
    GstElement* pipeline = gst_pipeline_new("cd-audio");
    GstElement* source = makeElement("appsrc");
    auto gain = std::make_unique<OutputGain>("S16LE") /* the disc's samples */;
    GstElement* volume = gain->takeBin();
    GstElement* sink = gst_support::makeAudioSink();
    g_signal_connect(pipeline, "deep-element-added", G_CALLBACK(sizeOutputBuffer), nullptr);
    gst_bin_add_many(GST_BIN(pipeline), source, volume, sink, nullptr);
    bool linked = false;
    if (gst_support::usingNullSink()) {
        linked = gst_element_link_many(source, volume, sink, nullptr);
    } else {
        // A real output may want another rate than the disc's.
        GstElement* resample = makeElement("audioresample");
        gst_bin_add(GST_BIN(pipeline), resample);
        linked = gst_element_link_many(source, volume, resample, sink, nullptr);
    }
    if (!linked) {
        gst_object_unref(pipeline);
        throw std::runtime_error(
            deviceText(QT_TRANSLATE_NOOP("MediaDevice", "cannot link the CD sound pipeline")));
    }

    GstCaps* caps = gst_caps_new_simple("audio/x-raw", "format", G_TYPE_STRING, "S16LE", "rate",
                                        G_TYPE_INT, 44100, "channels", G_TYPE_INT, 2, "layout",
                                        G_TYPE_STRING, "interleaved", nullptr);
    g_object_set(source, "caps", caps, "format", GST_FORMAT_TIME, "is-live", FALSE, "block", TRUE,
                 "max-bytes", static_cast<guint64>(kReadAheadBytes), "emit-signals", FALSE,
                 nullptr);
    gst_caps_unref(caps);

    GstBus* bus = gst_element_get_bus(pipeline);
    gst_bus_set_sync_handler(bus, &CdPipeline::onMessage, this, nullptr);
    gst_object_unref(bus);

    const std::lock_guard<std::mutex> lock(feedLock_); // the reader reads source_ under it
    pipeline_ = pipeline;
    source_ = source;
    sink_ = sink;
    gain_ = std::move(gain);
}

// UI thread.
CdPipeline::~CdPipeline() {
    shutDown();
    if (pipeline_ == nullptr) {
        return;
    }
    gain_.reset();
    GstBus* bus = gst_element_get_bus(pipeline_);
    gst_bus_set_sync_handler(bus, nullptr, nullptr, nullptr);
    gst_object_unref(bus);
    gst_object_unref(pipeline_);
}

// Streaming threads of GStreamer: notes the end of a feed or a failure; nothing else is kept.
GstBusSyncReply CdPipeline::onMessage(GstBus*, GstMessage* message, gpointer data) {
    auto* self = static_cast<CdPipeline*>(data);
    if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS) {
        self->eos_.store(true);
    } else if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
        self->failed_.store(true);
    }
    // A handler that drops a message owns it. Each message holds its source, so one left behind
    // would keep the pipeline alive, and with it the bus and the bus's pair of sockets.
    gst_message_unref(message);
    return GST_BUS_DROP;
}

// UI thread.
std::uint64_t CdPipeline::halt() {
    assertUiThread();
    build();
    const std::uint64_t next = feed_.fetch_add(1) + 1;
    // Stopping refuses the reader's push in progress. After a failure, or while the system's
    // output stands in for a sound server it could not reach, the output is closed as well, so
    // that the next feed looks for it anew: a sound server that went away and came back is
    // reached again.
    const bool reopen = failed_.load() || gst_support::isStandInSink(sink_);
    gst_element_set_state(pipeline_, reopen ? GST_STATE_NULL : GST_STATE_READY);
    { const std::lock_guard<std::mutex> wait(feedLock_); }
    {
        const std::lock_guard<std::mutex> start(startLock_);
        wanted_ = false;
        arrived_ = false;
    }
    eos_.store(false);
    failed_.store(false);
    return next;
}

// UI thread.
void CdPipeline::run() {
    assertUiThread();
    build();
    const std::lock_guard<std::mutex> start(startLock_);
    wanted_ = true;
    if (arrived_) {
        gst_element_set_state(pipeline_, GST_STATE_PLAYING);
    }
}

// UI thread.
void CdPipeline::hold() {
    assertUiThread();
    build();
    const std::lock_guard<std::mutex> start(startLock_);
    wanted_ = false;
    if (arrived_) {
        gst_element_set_state(pipeline_, GST_STATE_PAUSED);
    }
}

// UI thread.
void CdPipeline::shutDown() {
    assertUiThread();
    feed_.fetch_add(1);
    if (pipeline_ != nullptr) {
        gst_element_set_state(pipeline_, GST_STATE_NULL);
    }
    { const std::lock_guard<std::mutex> wait(feedLock_); }
}

// UI thread.
bool CdPipeline::heard(std::int64_t& samples) const {
    assertUiThread();
    gint64 ns = 0;
    if (pipeline_ == nullptr || !gst_element_query_position(pipeline_, GST_FORMAT_TIME, &ns) ||
        ns < 0) {
        return false;
    }
    samples = static_cast<std::int64_t>(
        gst_util_uint64_scale(static_cast<guint64>(ns), 44100, GST_SECOND));
    return true;
}

// UI thread.
bool CdPipeline::ended(std::int64_t& end) const {
    assertUiThread();
    if (!eos_.load()) {
        return false;
    }
    end = feedEnd_.load();
    return true;
}

// Reader thread. The output holds its buffer's worth once it plays.
std::chrono::milliseconds CdPipeline::queued() {
    const std::lock_guard<std::mutex> lock(feedLock_);
    const guint64 bytes =
        source_ != nullptr ? gst_app_src_get_current_level_bytes(GST_APP_SRC(source_)) : 0;
    return std::chrono::milliseconds(bytes * 1000 / (44100 * 4) + kOutputBufferUs / 1000);
}

// Reader thread.
bool CdPipeline::push(std::uint64_t feed, GstBuffer* buffer) {
    const std::lock_guard<std::mutex> lock(feedLock_);
    if (feed != feed_.load() || source_ == nullptr) {
        gst_buffer_unref(buffer);
        return false;
    }
    arrive();
    return gst_app_src_push_buffer(GST_APP_SRC(source_), buffer) == GST_FLOW_OK;
}

// Reader thread, under feedLock_ for the current feed: its first sound (or its end) is here.
// Until now the pipeline stood stopped; it starts now, so that the output's clock starts with
// the first sample. (An output left paused while a drive spins up was seen to hold the first
// sound back by as long again.)
void CdPipeline::arrive() {
    const std::lock_guard<std::mutex> start(startLock_);
    if (!arrived_) {
        arrived_ = true;
        gst_element_set_state(pipeline_, wanted_ ? GST_STATE_PLAYING : GST_STATE_PAUSED);
    }
}

// Reader thread.
void CdPipeline::finish(std::uint64_t feed, std::int64_t samples) {
    const std::lock_guard<std::mutex> lock(feedLock_);
    if (feed == feed_.load() && source_ != nullptr) {
        feedEnd_.store(samples);
        arrive(); // an empty feed ends only in a running pipeline
        gst_app_src_end_of_stream(GST_APP_SRC(source_));
    }
}

} // namespace cd
