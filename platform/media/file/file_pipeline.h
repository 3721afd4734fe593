// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The GStreamer side of a file device: a playbin on the file with our sound and picture ends,
// opened synchronously, and a thread of its own that reads the bus and reports the end of the
// stream, errors and length changes.

#include "platform/media/file/file_audio_output.h"

#include <gst/gst.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace file_device {

// The tags of a media file that the player shows.
struct FileTags {
    std::string title;
    std::string artist;
    std::string album;
};

// Takes in what a stream told: one stream tells some tags, another others (a container the
// title, a decoder its codec), so each text is kept until a later list tells it again.
void mergeTags(FileTags& kept, const FileTags& told);

// Where the picture of a video goes.
enum class VideoOutput {
    Discard, // a fake sink that keeps time (no display)
    Frames,  // the given sink (the video window's)
};

class FilePipeline {
public:
    // What the bus thread reports. Each is called on the bus thread.
    struct Events {
        // The stream ended. stamp tells which seek it followed: the receiver checks it with
        // isCurrent() under the lock that its seeks are made under, since a seek can come
        // between the posting and the handling.
        std::function<void(unsigned stamp)> endOfStream;
        // Playing failed; GStreamer's own error text.
        std::function<void(const std::string& text)> error;
        // The length may have changed.
        std::function<void()> durationChanged;
        // The file's tags told (so far) by one of its streams; texts not told are empty.
        std::function<void(const FileTags& tags)> tags;
    };

    // Builds the pipeline on path and prerolls it (paused at the start), waiting at most
    // timeoutMs. Raises DeviceOpenError with GStreamer's own error text when nothing can play
    // the file; then nothing is left running. videoSink (floating, or held by the caller, who
    // keeps its own reference; may be null) is used for the picture with VideoOutput::Frames.
    // UI thread.
    FilePipeline(const std::string& path, VideoOutput video, GstElement* videoSink, int timeoutMs);
    // Stops the pipeline and the bus thread. UI thread.
    ~FilePipeline();
    FilePipeline(const FilePipeline&) = delete;
    FilePipeline& operator=(const FilePipeline&) = delete;

    // Starts reading the bus; call once, after opening.
    void startBusThread(Events events);
    // Stops the bus thread and then the pipeline; no event is reported after this returns.
    // The destructor does the same. UI thread.
    void shutDown();

    // The tags the streams told while the file opened; later ones come through Events::tags.
    const FileTags& tagsAtOpen() const { return tagsAtOpen_; }
    bool hasVideo() const { return videoStreams_ > 0; }
    bool hasAudio() const { return audioStreams_ > 0; }
    const AudioOutput& audio() const { return audio_; }

    // Length and position in ms, when GStreamer knows them. Never wait. Any thread.
    std::optional<std::int64_t> durationMs() const;
    std::optional<std::int64_t> positionMs() const;
    // True while a state change or a seek has not completed. Never waits. Any thread.
    bool changing() const;

    // State changes; they return at once and complete in GStreamer's threads. UI thread.
    // False when GStreamer refused at once (its error then comes through Events::error).
    bool setPlaying();
    bool setPaused();
    // Flushing, accurate seek to ms. An end of stream that was posted before this call is not
    // current any more. UI thread.
    bool seekTo(std::int64_t ms);
    // Whether an end of stream with this stamp came after the latest seek. Any thread.
    bool isCurrent(unsigned stamp) const { return stamp == generation_.load(); }

    // What the bus thread does with one message: stamp it as it is posted, then handle it. The
    // tests feed messages through these to order them against the UI thread's calls.
    void stampMessage(GstMessage* message) const;
    void handleMessage(GstMessage* message) const;

private:
    static GstBusSyncReply onPosted(GstBus* bus, GstMessage* message, gpointer self);
    void readBus();
    void destroy();

    // Set while opening (on the open thread, handed to the UI thread with the pipeline) and
    // only read after: by the UI thread, the bus thread and GStreamer's threads. GStreamer
    // guards the elements and the bus themselves.
    GstElement* playbin_ = nullptr;
    GstBus* bus_ = nullptr;
    AudioOutput audio_;
    int videoStreams_ = 0;
    int audioStreams_ = 0;
    FileTags tagsAtOpen_;
    Events events_;         // set by startBusThread before the bus thread starts; read by it
    std::thread busThread_; // UI thread only: started, then joined by shutDown()
    // Counts the seeks (UI thread); each end-of-stream message is stamped with the count when
    // posted, on the posting streaming thread; atomic.
    std::atomic<unsigned> generation_{0};
};

} // namespace file_device
