// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/monitor_recorder.h"

#include "sound/private_sound_server.h"

#include <pulse/error.h>
#include <pulse/simple.h>

namespace sound_test {

MonitorRecorder::MonitorRecorder(std::string server) : server_(std::move(server)) {}

MonitorRecorder::~MonitorRecorder() {
    stop();
}

bool MonitorRecorder::start() {
    const pa_sample_spec cdAudio{PA_SAMPLE_S16LE, 44100, 2}; // what a disc holds
    // The server keeps up to its default of 4 MB (about 24 s) for a reader that falls behind
    // on a busy machine; fragments of 20 ms keep the thread's reads small.
    pa_buffer_attr attr{};
    attr.maxlength = static_cast<std::uint32_t>(-1);
    attr.fragsize = 44100 * 4 / 50;
    attr.tlength = attr.prebuf = attr.minreq = static_cast<std::uint32_t>(-1);
    const std::string monitor = std::string(PrivateSoundServer::kSink) + ".monitor";
    int error = 0;
    pa_simple* stream = pa_simple_new(server_.c_str(), "tonalia-tests", PA_STREAM_RECORD,
                                      monitor.c_str(), "monitor", &cdAudio, nullptr, &attr, &error);
    if (stream == nullptr) {
        why_ = std::string("cannot record the sink's monitor: ") + pa_strerror(error);
        return false;
    }
    thread_ = std::thread([this, stream] { record(stream); });
    return true;
}

void MonitorRecorder::stop() {
    stopping_.store(true);
    if (thread_.joinable()) {
        thread_.join();
    }
}

// Recording thread.
void MonitorRecorder::record(void* handle) {
    auto* stream = static_cast<pa_simple*>(handle);
    std::vector<Frame> chunk(44100 / 50);
    while (!stopping_.load()) {
        int error = 0;
        if (pa_simple_read(stream, chunk.data(), chunk.size() * sizeof(Frame), &error) < 0) {
            broken_.store(true);
            break;
        }
        const std::lock_guard<std::mutex> lock(lock_);
        frames_.insert(frames_.end(), chunk.begin(), chunk.end());
    }
    pa_simple_free(stream);
}

std::vector<Frame> MonitorRecorder::frames() const {
    const std::lock_guard<std::mutex> lock(lock_);
    return frames_;
}

std::size_t MonitorRecorder::frameCount() const {
    const std::lock_guard<std::mutex> lock(lock_);
    return frames_.size();
}

} // namespace sound_test
