// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/file/file_video_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>

#include <gst/app/gstappsink.h>
#include <gst/video/video.h>

#include <utility>

namespace file_device {

bool displayAvailable() {
    // Widgets need a QApplication; a core or GUI-only application shows no window.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        return false;
    }
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && !platform.startsWith(QLatin1String("minimal"));
}

void VideoFrames::put(QImage frame) {
    std::lock_guard<std::mutex> hold(lock_);
    frame_ = std::move(frame);
    if (listener_) {
        listener_();
    }
}

QImage VideoFrames::latest() const {
    std::lock_guard<std::mutex> hold(lock_);
    return frame_;
}

void VideoFrames::setListener(std::function<void()> listener) {
    std::lock_guard<std::mutex> hold(lock_);
    listener_ = std::move(listener);
}

namespace {

// Copies one BGRx sample into an image of its own. Streaming thread.
QImage imageOf(GstSample* sample) {
    GstVideoInfo info;
    GstBuffer* buffer = gst_sample_get_buffer(sample);
    GstCaps* caps = gst_sample_get_caps(sample);
    if (buffer == nullptr || caps == nullptr || !gst_video_info_from_caps(&info, caps)) {
        return {};
    }
    GstVideoFrame frame;
    if (!gst_video_frame_map(&frame, &info, buffer, GST_MAP_READ)) {
        return {};
    }
    const int width = GST_VIDEO_FRAME_WIDTH(&frame);
    const int height = GST_VIDEO_FRAME_HEIGHT(&frame);
    const int stride = GST_VIDEO_FRAME_PLANE_STRIDE(&frame, 0);
    const auto* pixels = static_cast<const uchar*>(GST_VIDEO_FRAME_PLANE_DATA(&frame, 0));
    // BGRx in memory is QImage's RGB32 on a little-endian machine; copy() detaches the pixels.
    QImage image = QImage(pixels, width, height, stride, QImage::Format_RGB32).copy();
    gst_video_frame_unmap(&frame);
    return image;
}

GstFlowReturn deliver(GstAppSink* sink, gpointer data, bool preroll) {
    GstSample* sample = preroll ? gst_app_sink_pull_preroll(sink) : gst_app_sink_pull_sample(sink);
    if (sample == nullptr) {
        return GST_FLOW_OK;
    }
    QImage image = imageOf(sample);
    gst_sample_unref(sample);
    if (!image.isNull()) {
        (*static_cast<std::shared_ptr<VideoFrames>*>(data))->put(std::move(image));
    }
    return GST_FLOW_OK;
}

GstFlowReturn onPreroll(GstAppSink* sink, gpointer data) {
    return deliver(sink, data, true);
}

GstFlowReturn onSample(GstAppSink* sink, gpointer data) {
    return deliver(sink, data, false);
}

void forgetFrames(gpointer data) {
    delete static_cast<std::shared_ptr<VideoFrames>*>(data);
}

} // namespace

GstElement* makeFrameSink(std::shared_ptr<VideoFrames> frames) {
    GstElement* sink = gst_element_factory_make("appsink", "file-video");
    GstCaps* caps = gst_caps_from_string("video/x-raw,format=BGRx,pixel-aspect-ratio=1/1");
    g_object_set(sink, "caps", caps, "sync", TRUE, "max-buffers", 1, "drop", TRUE, nullptr);
    gst_caps_unref(caps);
    GstAppSinkCallbacks callbacks{};
    callbacks.new_preroll = onPreroll;
    callbacks.new_sample = onSample;
    gst_app_sink_set_callbacks(GST_APP_SINK(sink), &callbacks,
                               new std::shared_ptr<VideoFrames>(std::move(frames)), forgetFrames);
    return sink;
}

VideoWindow::VideoWindow(std::shared_ptr<VideoFrames> frames, const QString& title,
                         std::function<void()> onClosed)
    : QWidget(nullptr, Qt::Window), frames_(std::move(frames)), onClosed_(std::move(onClosed)) {
    setWindowTitle(title);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The picture neither keeps the program running once the main window has closed, nor takes
    // the keyboard from the main window when it appears.
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_ShowWithoutActivating);
    resize(320, 240);
    frames_->setListener([this] {
        // Streaming thread: the window is alive while the listener is set (see the destructor).
        QMetaObject::invokeMethod(this, "frameArrived", Qt::QueuedConnection);
    });
    frameArrived();
}

VideoWindow::~VideoWindow() {
    frames_->setListener({});
}

void VideoWindow::frameArrived() {
    shown_ = frames_->latest();
    if (shown_.isNull()) {
        return;
    }
    if (!sized_) {
        sized_ = true;
        resize(shown_.size());
    }
    update();
}

void VideoWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (shown_.isNull()) {
        return;
    }
    // The picture keeps its proportions, centred in the window.
    QSize fitted = shown_.size().scaled(size(), Qt::KeepAspectRatio);
    QRect target(QPoint(0, 0), fitted);
    target.moveCenter(rect().center());
    painter.drawImage(target, shown_);
}

void VideoWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (onClosed_) {
        onClosed_();
    }
}

} // namespace file_device
