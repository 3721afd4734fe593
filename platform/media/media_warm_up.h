#pragma once
// Loads the media framework on a thread of its own once the window is up, so that the first
// play or file open finds it ready and the user-interface thread never pays for it.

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
