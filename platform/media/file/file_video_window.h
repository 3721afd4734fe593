// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture of a video file: frames from the pipeline's video sink, shown in a window of the
// file's own while a display exists, as media players do.

#include <QImage>
#include <QWidget>

#include <gst/gst.h>

#include <functional>
#include <memory>
#include <mutex>

namespace file_device {

// True when windows can be shown: a Qt widgets application runs on a platform with a display
// (not "offscreen" or "minimal"). UI thread.
bool displayAvailable();

// The latest frame, handed from the streaming thread to the window.
class VideoFrames {
public:
    // Keeps the frame and tells the listener. Streaming thread.
    void put(QImage frame);
    // The latest frame (null before the first). Any thread.
    QImage latest() const;
    // Sets the function told of each new frame; an empty function stops the telling. Once this
    // returns, the previous function is no longer running. Any thread.
    void setListener(std::function<void()> listener);

private:
    mutable std::mutex lock_;
    QImage frame_;                   // guarded by lock_
    std::function<void()> listener_; // guarded by lock_, and called with it held
};

// A video sink that hands each frame, converted to 32-bit RGB with square pixels, to frames.
// Returns a floating reference for playbin's video-sink property.
GstElement* makeFrameSink(std::shared_ptr<VideoFrames> frames);

// The window of one video file. Created and used on the UI thread; shown by play, it keeps the
// last frame after stopping. Closing it calls onClosed (the device stops).
class VideoWindow : public QWidget {
    Q_OBJECT
public:
    VideoWindow(std::shared_ptr<VideoFrames> frames, const QString& title,
                std::function<void()> onClosed);
    ~VideoWindow() override;

    // The frame shown now. UI thread.
    QImage shownFrame() const { return shown_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Invokable by name, so the streaming thread's request to run it is made and handed over
    // inside Qt (whose own locks order the two threads) rather than in an object of ours.
    Q_INVOKABLE void frameArrived();

    // UI thread only; the frames guard what the streaming thread hands over.
    std::shared_ptr<VideoFrames> frames_;
    std::function<void()> onClosed_;
    QImage shown_;
    bool sized_ = false;
};

} // namespace file_device
