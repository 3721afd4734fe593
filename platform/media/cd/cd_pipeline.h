// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound path of the CD device: appsrc -> the player's own volume (OutputGain) -> the
// system's audio sink (or the null sink that keeps real time).
//
// Each run of playing is a "feed" with a number of its own. The user-interface thread starts
// and ends feeds; the reader thread pushes the sectors of the current feed. A push carrying an
// old feed's number is dropped, so nothing read for an earlier run is ever heard.

#include "platform/media/output_gain.h"

#include <gst/gst.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>

namespace cd {

class CdPipeline {
public:
    // Bytes of sound the pipeline queues ahead of what is heard (the read-ahead): eight seconds,
    // which pays for a scratched stretch's failed reads with time to spare.
    static constexpr std::uint32_t kReadAheadBytes = 8 * 44100 * 4;

    // Makes nothing yet: the GStreamer pipeline is built, stopped, when the first feed starts
    // (halt, run or hold), which raises std::runtime_error when GStreamer lacks an element.
    // UI thread.
    CdPipeline();
    ~CdPipeline();
    CdPipeline(const CdPipeline&) = delete;
    CdPipeline& operator=(const CdPipeline&) = delete;

    // Ends the current feed: stops the sound at once and drops what was queued. Returns the
    // number of the next feed. UI thread; waits only for a push in progress to be refused.
    std::uint64_t halt();
    // Lets the current feed sound (again) / holds it. UI thread; returns at once. A feed whose
    // first sound has not arrived yet (a drive spinning up) leaves the pipeline stopped until it
    // arrives, so that the clock starts with the first sample.
    void run();
    void hold();
    // Shuts the pipeline down for good (the device is closing). UI thread.
    void shutDown();

    // Samples heard of the current feed; false when the sink cannot tell yet. UI thread.
    bool heard(std::int64_t& samples) const;
    // True when the current feed has been heard to its end; `end` is then the position (in the
    // feed's samples) where its sound ended. UI thread.
    bool ended(std::int64_t& end) const;
    // True when the sink failed, for instance because the sound server went away (the feed is
    // then over, and the next halt() closes the output). UI thread.
    bool failed() const { return failed_.load(); }

    // Pushes a buffer of feed number `feed`, taking it; false when the feed is over (the
    // reader then stops). Blocks while the read-ahead is full. Reader thread.
    bool push(std::uint64_t feed, GstBuffer* buffer);
    // The sound queued ahead of the listener: the read-ahead's and the output's. Reader thread.
    std::chrono::milliseconds queued();
    // Whether feed number `feed` is still the current one. Any thread.
    bool isCurrent(std::uint64_t feed) const { return feed == feed_.load(); }
    // Marks the end of feed `feed` after `samples` samples. Reader thread.
    void finish(std::uint64_t feed, std::int64_t samples);

private:
    void build();
    void arrive();
    static GstBusSyncReply onMessage(GstBus* bus, GstMessage* message, gpointer self);

    // Null until the first feed starts, then set once by build() on the UI thread under
    // feedLock_ and never changed after; the reader reads source_ under feedLock_ only.
    // GStreamer guards the elements themselves.
    GstElement* pipeline_ = nullptr;
    GstElement* source_ = nullptr;
    GstElement* sink_ = nullptr;       // UI thread only
    std::unique_ptr<OutputGain> gain_; // the player's own volume, inside the pipeline

    // Held by the reader for one push or finish; taken by halt() and shutDown() after the feed
    // number moved on, to wait out a push of the old feed.
    std::mutex feedLock_;
    // The current feed's number: changed by the UI thread, read by the reader under feedLock_.
    std::atomic<std::uint64_t> feed_{1};
    // Set by the bus's sync handler on a streaming thread, read and cleared by the UI thread.
    std::atomic<bool> eos_{false};
    std::atomic<bool> failed_{false};
    // Written by the reader under feedLock_ before it ends the stream, read by the UI thread
    // once eos_ is set.
    std::atomic<std::int64_t> feedEnd_{0};
    // Whether the current feed should sound and whether its first buffer arrived; the pipeline
    // plays when both hold. Guarded by startLock_, which is never held while a push waits.
    std::mutex startLock_;
    bool wanted_ = false;
    bool arrived_ = false;
};

} // namespace cd
