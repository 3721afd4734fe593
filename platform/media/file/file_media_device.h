// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file device: one media file played by a FilePipeline, seen through the MediaDevice seam.
//
// The file is track 1 (start 0, length the duration). Modes: 1 stopped (after opening, stop,
// seek, and at the end of the file), 2 playing, 4 seeking (a seek that was not waited for, until
// it completes), 5 paused, 6 open (no medium: playing failed; commands then raise GStreamer's
// error text). Once the end of the stream has come the position is the length exactly, so the
// component's play(AtTheEnd::Rewind) starts again from 0.

#include "platform/media/file/file_pipeline.h"
#include "platform/media/file/file_video_window.h"
#include "platform/media/media_device.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace file_device {

// How long opening a file may take before it fails: far more than any real file needs on a busy
// machine, and short enough that a file system that does not answer is told as such. The
// sanitizer builds run the media framework several times slower (every allocation records its
// stack), so they allow as much more.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr int kOpenAllowanceMs = 60000;
#else
inline constexpr int kOpenAllowanceMs = 10000;
#endif

struct Options {
    // Where a video's picture goes; by default a window while a display exists, else nowhere.
    std::optional<VideoOutput> video;
    // How long opening may take before it fails.
    int openTimeoutMs = kOpenAllowanceMs;
};

class FileDevice : public MediaDevice {
public:
    // Opens path; raises DeviceOpenError as openFileDevice does. UI thread.
    FileDevice(const std::string& path, const Options& options);
    ~FileDevice() override;

    DeviceMode mode() override;
    std::int32_t position() override;
    std::int32_t length() override;
    std::int32_t trackCount() override;
    std::int32_t trackPosition(std::int32_t n) override;
    std::int32_t trackLength(std::int32_t n) override;
    bool isAudioTrack(std::int32_t n) override;
    void seekTo(std::int32_t p, bool wait) override;
    void play() override;
    void pause(bool wait) override;
    void resume() override;
    void stop(bool wait) override;
    bool canEject() override { return false; }
    void openDoor(bool wait) override;
    void closeDoor() override;
    DiscText discText() override;

    // The video's window, or nullptr (no picture, or no display). UI thread.
    VideoWindow* videoWindow() const { return window_.get(); }
    // The pipeline, for the tests (which feed it bus messages). UI thread.
    const FilePipeline& pipeline() const { return *pipeline_; }

private:
    // Bus thread.
    void onEndOfStream(unsigned stamp);
    void onError(const std::string& text);
    void onDurationChanged();
    void onTags(const FileTags& tags);
    // UI thread, with lock_ held.
    void throwIfFailed() const;
    std::int64_t clampPosition(std::int64_t ms) const;
    // GStreamer's position, counted from the origin. Any thread; takes no lock.
    std::optional<std::int64_t> streamPosition() const;
    // UI thread, without the lock.
    void showWindow();
    void windowClosed();

    // Set at open, before the bus thread starts, and reset only after it ended; the bus
    // thread's handlers read it. The pipeline guards itself.
    std::unique_ptr<FilePipeline> pipeline_;
    std::shared_ptr<VideoFrames> frames_; // the frames guard themselves (their own lock)
    std::unique_ptr<VideoWindow> window_; // UI thread only

    // The state the queries answer from; the UI thread and the bus thread share it. Every
    // field from here to originMs_ is guarded by lock_.
    mutable std::mutex lock_;
    DeviceMode mode_ = DeviceMode::Stopped;
    bool ended_ = false;       // the end of the stream came after the latest seek
    bool seekPending_ = false; // a seek has not completed; the position is its target
    std::int64_t seekTarget_ = 0;
    std::int64_t lengthMs_ = 0;
    bool lengthKnown_ = false;
    std::int64_t lastPositionMs_ = 0;
    std::string error_; // GStreamer's text once playing failed
    FileTags tags_;     // what the streams' tags told so far, the latest text of each kind
    // Where GStreamer's timeline of the file starts (an MPEG program stream's first picture may
    // come after its clock's start); the device counts from there. Written at open, before the
    // bus thread starts; only read after.
    std::int64_t originMs_ = 0;
};

} // namespace file_device
