// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Records what reaches the private server's sink, from its monitor, exactly as the sink plays
// it: 44.1 kHz, 16-bit stereo frames, on a thread of its own, from the moment start() returns
// until stop() or the server's end.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace sound_test {

// One stereo frame, left in the low 16 bits (the byte order of the disc's little-endian
// samples read on this machine).
using Frame = std::uint32_t;

class MonitorRecorder {
public:
    explicit MonitorRecorder(std::string server);
    ~MonitorRecorder(); // stops
    MonitorRecorder(const MonitorRecorder&) = delete;
    MonitorRecorder& operator=(const MonitorRecorder&) = delete;

    // Connects to the monitor; returns when the recording runs (false, with why(), when the
    // server refuses).
    bool start();
    void stop();
    const std::string& why() const { return why_; }

    // The frames recorded so far.
    std::vector<Frame> frames() const;
    std::size_t frameCount() const;
    // True when the recording ended on its own (the server went).
    bool broken() const { return broken_.load(); }

private:
    void record(void* stream);

    std::string server_;
    std::string why_;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    std::atomic<bool> broken_{false};
    mutable std::mutex lock_;
    std::vector<Frame> frames_; // guarded by lock_
};

} // namespace sound_test
