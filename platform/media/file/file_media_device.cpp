// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/file/file_media_device.h"
#include "platform/media/device_texts.h"

#include "platform/media/file/bounded_call.h"
#include "platform/media/file/file_kind_check.h"
#include "platform/media/gst_support.h"
#include "platform/threads/ui_thread.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <limits>
#include <memory>

namespace file_device {
namespace {

const char* const kCannotStart =
    QT_TRANSLATE_NOOP("MediaDevice", "The device could not start playing");
const char* const kCannotSeek = QT_TRANSLATE_NOOP("MediaDevice", "The file cannot be positioned");
const char* const kNoDoor = QT_TRANSLATE_NOOP(
    "MediaDevice", "The MCI device the system is using does not support the specified command");
// Beyond the time opening itself allows: a failed file's second look at it.
constexpr int kOpenMarginMs = 3000;

std::int32_t toInt32(std::int64_t ms) {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(ms, 0, std::numeric_limits<std::int32_t>::max()));
}

} // namespace

FileDevice::FileDevice(const std::string& path, const Options& options) {
    assertUiThread();
    gst_support::ensureInitialised();
    const VideoOutput video =
        options.video.value_or(displayAvailable() ? VideoOutput::Frames : VideoOutput::Discard);
    // Held from here on, so that it goes also when the file is refused before a pipeline takes
    // it (a folder, a named pipe, a device), or when opening is given up.
    std::shared_ptr<GstElement> videoSink;
    if (video == VideoOutput::Frames) {
        frames_ = std::make_shared<VideoFrames>();
        videoSink.reset(GST_ELEMENT(gst_object_ref_sink(makeFrameSink(frames_))),
                        [](GstElement* sink) { gst_object_unref(sink); });
    }
    // Opening runs on a thread of its own, so that nothing it blocks on (a file system that does
    // not answer, a file swapped for a named pipe after the check) can freeze the window.
    const int timeoutMs = options.openTimeoutMs;
    std::optional<std::unique_ptr<FilePipeline>> opened = callWithin<std::unique_ptr<FilePipeline>>(
        [path, video, videoSink, timeoutMs] {
            refuseWhatIsNotAFile(path);
            return std::make_unique<FilePipeline>(path, video, videoSink.get(), timeoutMs);
        },
        std::chrono::milliseconds(timeoutMs + kOpenMarginMs));
    if (!opened) {
        throw DeviceOpenError(deviceText(device_texts::kOpenTimedOut));
    }
    pipeline_ = std::move(*opened);

    originMs_ = std::max<std::int64_t>(pipeline_->positionMs().value_or(0), 0);
    tags_ = pipeline_->tagsAtOpen();
    if (const std::optional<std::int64_t> duration = pipeline_->durationMs()) {
        lengthMs_ = *duration;
        lengthKnown_ = true;
    }
    if (frames_ && pipeline_->hasVideo()) {
        window_ = std::make_unique<VideoWindow>(
            frames_, QFileInfo(QFile::decodeName(path.c_str())).fileName(),
            [this] { windowClosed(); });
    }
    FilePipeline::Events events;
    events.endOfStream = [this](unsigned stamp) { onEndOfStream(stamp); };
    events.error = [this](const std::string& text) { onError(text); };
    events.durationChanged = [this] { onDurationChanged(); };
    events.tags = [this](const FileTags& tags) { onTags(tags); };
    pipeline_->startBusThread(std::move(events));
}

FileDevice::~FileDevice() {
    assertUiThread();
    // The pipeline stops first: after that no thread of GStreamer or of the bus touches this
    // (the bus thread's handlers use pipeline_, so it is stopped before it is reset).
    pipeline_->shutDown();
    pipeline_.reset();
    window_.reset();
}

// ---- Bus thread ----

void FileDevice::onEndOfStream(unsigned stamp) {
    const std::optional<std::int64_t> duration = pipeline_->durationMs();
    const std::optional<std::int64_t> position = streamPosition();
    std::lock_guard<std::mutex> hold(lock_);
    // Seeks count up under this lock, so an end posted before a seek is known as such here.
    if (!pipeline_->isCurrent(stamp)) {
        return;
    }
    // The length is where the stream ended, when that is beyond the length GStreamer gave (an
    // estimate, for MPEG program streams).
    lengthMs_ = std::max({duration.value_or(0), lengthKnown_ ? lengthMs_ : 0, lastPositionMs_,
                          position.value_or(0)});
    lengthKnown_ = true;
    ended_ = true;
    seekPending_ = false;
    lastPositionMs_ = lengthMs_;
    if (mode_ != DeviceMode::Open) {
        // Also when a pause came just before the end: nothing is left to resume.
        mode_ = DeviceMode::Stopped;
    }
}

void FileDevice::onError(const std::string& text) {
    std::lock_guard<std::mutex> hold(lock_);
    if (error_.empty()) {
        error_ = text;
    }
    mode_ = DeviceMode::Open;
}

void FileDevice::onTags(const FileTags& tags) {
    std::lock_guard<std::mutex> hold(lock_);
    mergeTags(tags_, tags);
}

void FileDevice::onDurationChanged() {
    const std::optional<std::int64_t> duration = pipeline_->durationMs();
    std::lock_guard<std::mutex> hold(lock_);
    if (duration && !ended_) {
        lengthMs_ = lengthKnown_ ? std::max(lengthMs_, *duration) : *duration;
        lengthKnown_ = true;
    }
}

std::optional<std::int64_t> FileDevice::streamPosition() const {
    const std::optional<std::int64_t> position = pipeline_->positionMs();
    if (!position) {
        return std::nullopt;
    }
    return std::max<std::int64_t>(*position - originMs_, 0);
}

// ---- UI thread ----

DiscText FileDevice::discText() {
    assertUiThread();
    std::lock_guard<std::mutex> hold(lock_);
    if (tags_.title.empty() && tags_.artist.empty() && tags_.album.empty()) {
        return {};
    }
    DiscText text;
    text.disc.title = tags_.album;
    text.tracks.push_back({tags_.title, tags_.artist});
    return text;
}

void FileDevice::throwIfFailed() const {
    if (!error_.empty()) {
        throw MediaDeviceFailure(error_);
    }
}

std::int64_t FileDevice::clampPosition(std::int64_t ms) const {
    if (!lengthKnown_) {
        return std::max<std::int64_t>(ms, 0);
    }
    // Before the end of the stream has come the position stays short of the length, so that
    // "position equals length" means the end was reached.
    const std::int64_t last = ended_ ? lengthMs_ : std::max<std::int64_t>(lengthMs_ - 1, 0);
    return std::clamp<std::int64_t>(ms, 0, last);
}

DeviceMode FileDevice::mode() {
    assertUiThread();
    std::lock_guard<std::mutex> hold(lock_);
    if (mode_ == DeviceMode::Seeking && !pipeline_->changing()) {
        mode_ = DeviceMode::Stopped;
    }
    return mode_;
}

std::int32_t FileDevice::position() {
    assertUiThread();
    std::lock_guard<std::mutex> hold(lock_);
    if (ended_) {
        return toInt32(lengthMs_);
    }
    if (seekPending_) {
        if (pipeline_->changing()) {
            return toInt32(seekTarget_);
        }
        seekPending_ = false;
    }
    if (mode_ != DeviceMode::Open) {
        if (const std::optional<std::int64_t> now = streamPosition()) {
            if (lengthKnown_ && *now > lengthMs_) {
                // Played beyond the length GStreamer estimated: the length grows with it.
                lengthMs_ = *now + 1;
            }
            lastPositionMs_ = clampPosition(*now);
        }
    }
    return toInt32(lastPositionMs_);
}

std::int32_t FileDevice::length() {
    assertUiThread();
    std::lock_guard<std::mutex> hold(lock_);
    return toInt32(lengthMs_);
}

std::int32_t FileDevice::trackCount() {
    assertUiThread();
    return 1;
}

std::int32_t FileDevice::trackPosition(std::int32_t n) {
    assertUiThread();
    if (n != 1) {
        throw MediaDeviceFailure(deviceText(device_texts::kOutOfRange));
    }
    return 0;
}

std::int32_t FileDevice::trackLength(std::int32_t n) {
    assertUiThread();
    if (n != 1) {
        throw MediaDeviceFailure(deviceText(device_texts::kOutOfRange));
    }
    return length();
}

bool FileDevice::isAudioTrack(std::int32_t n) {
    assertUiThread();
    return n == 1 && pipeline_->hasAudio();
}

void FileDevice::seekTo(std::int32_t p, bool wait) {
    assertUiThread();
    std::lock_guard<std::mutex> hold(lock_);
    throwIfFailed();
    std::int64_t target = std::max<std::int32_t>(p, 0);
    if (lengthKnown_) {
        target = std::min(target, lengthMs_);
    }
    pipeline_->setPaused();
    if (lengthKnown_ && target == lengthMs_) {
        // At the very end: nothing is left to play, as after the end of the stream.
        ended_ = true;
        seekPending_ = false;
        lastPositionMs_ = lengthMs_;
        mode_ = DeviceMode::Stopped;
        return;
    }
    if (!pipeline_->seekTo(target + originMs_)) {
        throw MediaDeviceFailure(deviceText(kCannotSeek));
    }
    ended_ = false;
    seekPending_ = true;
    seekTarget_ = target;
    lastPositionMs_ = target;
    mode_ = wait ? DeviceMode::Stopped : DeviceMode::Seeking;
}

void FileDevice::play() {
    assertUiThread();
    {
        std::lock_guard<std::mutex> hold(lock_);
        throwIfFailed();
        if (mode_ == DeviceMode::Playing || ended_) {
            // Playing from the end plays nothing; the device stays stopped there.
            return;
        }
        if (!pipeline_->setPlaying()) {
            throw MediaDeviceFailure(deviceText(kCannotStart));
        }
        mode_ = DeviceMode::Playing;
    }
    showWindow();
}

void FileDevice::pause(bool) {
    assertUiThread();
    std::lock_guard<std::mutex> hold(lock_);
    throwIfFailed();
    if (mode_ == DeviceMode::Playing) {
        pipeline_->setPaused();
        mode_ = DeviceMode::Paused;
    }
}

void FileDevice::resume() {
    assertUiThread();
    {
        std::lock_guard<std::mutex> hold(lock_);
        throwIfFailed();
        if (mode_ == DeviceMode::Playing) {
            return;
        }
        if (mode_ != DeviceMode::Paused) {
            throw MediaDeviceFailure(deviceText(device_texts::kNotPaused));
        }
        if (!pipeline_->setPlaying()) {
            throw MediaDeviceFailure(deviceText(kCannotStart));
        }
        mode_ = DeviceMode::Playing;
    }
    showWindow();
}

void FileDevice::stop(bool) {
    assertUiThread();
    std::lock_guard<std::mutex> hold(lock_);
    throwIfFailed();
    if (mode_ != DeviceMode::Stopped) {
        pipeline_->setPaused();
        mode_ = DeviceMode::Stopped;
    }
}

void FileDevice::openDoor(bool) {
    assertUiThread();
    throw MediaDeviceFailure(deviceText(kNoDoor));
}

void FileDevice::closeDoor() {
    assertUiThread();
    throw MediaDeviceFailure(deviceText(kNoDoor));
}

void FileDevice::showWindow() {
    assertUiThread();
    if (window_ && !window_->isVisible()) {
        window_->show();
    }
}

void FileDevice::windowClosed() {
    // Closing the picture stops the file.
    try {
        stop(true);
    } catch (const MediaDeviceFailure&) {
        // A device that failed has stopped already.
    }
}

} // namespace file_device
