// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/cd/cd_pipeline.h"

#include "platform/media/gst_support.h"
#include "platform/sound/output_volume.h"

#include <gst/app/gstappsrc.h>

#include <stdexcept>

namespace cd {
namespace {

GstElement* make(const char* factory) {
    GstElement* element = gst_element_factory_make(factory, nullptr);
    if (element == nullptr) {
        throw std::runtime_error(std::string("GStreamer has no element ") + factory);
    }
    return element;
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
    GstElement* source = make("appsrc");
    GstElement* volume = make("volume");
    GstElement* sink = gst_support::makeAudioSink();
    gst_bin_add_many(GST_BIN(pipeline), source, volume, sink, nullptr);
    bool linked = false;
    if (gst_support::usingNullSink()) {
        linked = gst_element_link_many(source, volume, sink, nullptr);
    } else {
        // A real output may want another format or rate than the disc's.
        GstElement* convert = make("audioconvert");
        GstElement* resample = make("audioresample");
        gst_bin_add_many(GST_BIN(pipeline), convert, resample, nullptr);
        linked = gst_element_link_many(source, volume, convert, resample, sink, nullptr);
    }
    if (!linked) {
        gst_object_unref(pipeline);
        throw std::runtime_error("cannot link the CD sound pipeline");
    }

    GstCaps* caps = gst_caps_new_simple("audio/x-raw", "format", G_TYPE_STRING, "S16LE", "rate",
                                        G_TYPE_INT, 44100, "channels", G_TYPE_INT, 2, "layout",
                                        G_TYPE_STRING, "interleaved", nullptr);
    g_object_set(source, "caps", caps, "format", GST_FORMAT_TIME, "is-live", FALSE, "block", TRUE,
                 "max-bytes", static_cast<guint64>(kReadAheadBytes), "emit-signals", FALSE,
                 nullptr);
    gst_caps_unref(caps);

    g_object_set(volume, "volume", output_volume::gainOf(output_volume::get()), nullptr);
    gst_object_ref(volume);
    volumeListener_ = output_volume::addListener([volume](std::uint32_t value) {
        g_object_set(volume, "volume", output_volume::gainOf(value), nullptr);
    });

    GstBus* bus = gst_element_get_bus(pipeline);
    gst_bus_set_sync_handler(bus, &CdPipeline::onMessage, this, nullptr);
    gst_object_unref(bus);

    const std::lock_guard<std::mutex> lock(feedLock_); // the reader reads source_ under it
    pipeline_ = pipeline;
    source_ = source;
    volume_ = volume;
}

// UI thread.
CdPipeline::~CdPipeline() {
    shutDown();
    if (pipeline_ == nullptr) {
        return;
    }
    output_volume::removeListener(volumeListener_);
    gst_object_unref(volume_);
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
    build();
    const std::uint64_t next = feed_.fetch_add(1) + 1;
    gst_element_set_state(pipeline_, GST_STATE_READY); // refuses the reader's push in progress
    { const std::lock_guard<std::mutex> wait(feedLock_); }
    eos_.store(false);
    failed_.store(false);
    return next;
}

// UI thread.
void CdPipeline::run() {
    build();
    gst_element_set_state(pipeline_, GST_STATE_PLAYING);
}

// UI thread.
void CdPipeline::hold() {
    build();
    gst_element_set_state(pipeline_, GST_STATE_PAUSED);
}

// UI thread.
void CdPipeline::shutDown() {
    feed_.fetch_add(1);
    if (pipeline_ != nullptr) {
        gst_element_set_state(pipeline_, GST_STATE_NULL);
    }
    { const std::lock_guard<std::mutex> wait(feedLock_); }
}

// UI thread.
bool CdPipeline::heard(std::int64_t& samples) const {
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
    if (!eos_.load()) {
        return false;
    }
    end = feedEnd_.load();
    return true;
}

// Reader thread.
bool CdPipeline::push(std::uint64_t feed, GstBuffer* buffer) {
    const std::lock_guard<std::mutex> lock(feedLock_);
    if (feed != feed_.load() || source_ == nullptr) {
        gst_buffer_unref(buffer);
        return false;
    }
    return gst_app_src_push_buffer(GST_APP_SRC(source_), buffer) == GST_FLOW_OK;
}

// Reader thread.
void CdPipeline::finish(std::uint64_t feed, std::int64_t samples) {
    const std::lock_guard<std::mutex> lock(feedLock_);
    if (feed == feed_.load() && source_ != nullptr) {
        feedEnd_.store(samples);
        gst_app_src_end_of_stream(GST_APP_SRC(source_));
    }
}

} // namespace cd
