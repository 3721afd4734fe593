// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sound server of the test's own: PulseAudio with one null sink at 44.1 kHz, 16-bit stereo,
// in a temporary folder, reached through a socket there. It runs as root and as a normal user,
// reads no configuration of the user's, talks to no session bus and is stopped (or killed) by
// the test. While it lives, this process's PULSE_SERVER names it, so GStreamer's sound output
// and ALSA's pulse plugin reach it and never a server the user runs.

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace sound_test {

class PrivateSoundServer {
public:
    // The sink every sound of the test goes to; its monitor is "<kSink>.monitor".
    static constexpr const char* kSink = "tonalia_test";

    PrivateSoundServer();
    ~PrivateSoundServer(); // stops the server, removes its folder, restores PULSE_SERVER
    PrivateSoundServer(const PrivateSoundServer&) = delete;
    PrivateSoundServer& operator=(const PrivateSoundServer&) = delete;

    // Starts the server and waits until it answers; false (with why()) when it cannot start,
    // for instance because PulseAudio is not installed.
    bool start();
    // Ends the server at once, as a crash would (SIGKILL), and waits for it to be gone.
    void kill();
    // Ends the server in order (SIGTERM), and waits for it to be gone.
    void stop();
    bool running() const { return pid_ > 0; }
    const std::string& why() const { return why_; }

    // The address clients use ("unix:/tmp/.../native").
    std::string address() const;
    // The sink's volume as the server reports it (its first channel's raw value, where 65536 is
    // 100 %), or -1 when it cannot be asked.
    long sinkVolume() const;
    // Sets the sink's volume (raw value); false when the server refuses.
    bool setSinkVolume(long raw) const;
    // Runs pactl against this server; its standard output, empty on failure.
    std::string pactl(const std::string& arguments) const;
    // What the server wrote on standard error (for the failure messages).
    std::string log() const;

private:
    bool answers() const;
    bool runPactl(const std::string& arguments, std::string& out) const;

    std::filesystem::path dir_;
    pid_t pid_ = -1;
    std::string why_;
    std::string savedServer_;
    bool hadServer_ = false;
};

} // namespace sound_test
