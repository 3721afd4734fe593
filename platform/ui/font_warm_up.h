#pragma once
// Loads the system's font configuration on a thread of its own while the application connects
// to the window system. The window's first labels need the fonts, and reading fontconfig's
// files is most of what making them costs; done beside the connection, it is ready by then.

#include <thread>

class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp(); // waits for the warm-up, which ends before the window is built
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

private:
    // UI thread only. The warm-up shares nothing with the program but fontconfig's default
    // configuration, which fontconfig publishes with an atomic swap: should the window ask for
    // it first, each thread loads one and the later one is dropped.
    std::thread thread_;
};
