#pragma once
// Loads the media framework on a thread of its own while the window system starts, so that
// opening the first device at start-up does not pay for it on the user-interface thread.

#include <thread>

class MediaWarmUp {
public:
    MediaWarmUp();
    ~MediaWarmUp(); // waits for the warm-up, which is over long before the program ends
    MediaWarmUp(const MediaWarmUp&) = delete;
    MediaWarmUp& operator=(const MediaWarmUp&) = delete;

private:
    std::thread thread_; // UI thread only; the warm-up shares nothing but GStreamer's own start
};
