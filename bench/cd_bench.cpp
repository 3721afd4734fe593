// SPDX-License-Identifier: GPL-3.0-or-later
// make bench for the CD audio device, on the demo disc:
//
//   cd_bench CUE WAV SECONDS
//
// 1. CPU time per minute of playing: the device plays the first SECONDS of the disc through the
//    null sink in a child process; beside it gst-launch-1.0 plays the same PCM from WAV
//    (filesrc ! wavparse ! audioconvert ! volume ! fakesink sync=true). Each child's whole CPU
//    time (user + system, start-up included, from wait4) is scaled to a minute. Goal: ratio <= 1.
// 2. The user-interface thread's cost of one monitor tick's worth of queries, while playing,
//    through the media player component. Goal: under 0.1 ms.
// 3. Peak memory (VmHWM) of a process that opens the device and plays. Goal: under 40 MB.
//
//   cd_bench emphasis CUE FLAGGED_CUE SECONDS
//
// CPU time per minute of playing the demo disc as it is, and with every track flagged as
// mastered with pre-emphasis (so every sample goes through the de-emphasis), each played five
// times in turn, the median of each; beside them, the filter's own time for a minute of sound.
// Goal: ratio <= 1.1.
//
//   cd_bench rip CUE FLAC SECONDS
//
// The start of the demo disc as a lossless rip (one FLAC of SECONDS, its cue sheet naming it
// WAVE and splitting it into tracks):
// 1. CPU time per minute of playing the rip, beside gst-launch-1.0 decoding the same FLAC into
//    a fake sink in real time (filesrc ! decodebin ! audioconvert ! volume ! fakesink
//    sync=true). Goal: ratio <= 1.1.
// 2. Seeks into the compressed file: from a seek and play to the position moving on, over
//    positions across the disc. Goal: under 100 ms each.

#include "platform/media/cd/cd_device.h"
#include "platform/media/cd/de_emphasis.h"
#include "platform/media/media_player.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

class CdOnly : public MediaDeviceFactory {
public:
    explicit CdOnly(std::string drive) : drive_(std::move(drive)) {}
    std::unique_ptr<MediaDevice> openCdAudio() override { return openCdDevice(drive_); }
    std::unique_ptr<MediaDevice> openFile(const std::string&) override { return nullptr; }

private:
    std::string drive_;
};

long peakKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::atol(line.c_str() + 6);
        }
    }
    return -1;
}

// The child that plays: opens the device, plays `seconds` from track 1, prints its peak memory.
int playChild(const std::string& cue, double seconds) {
    auto device = openCdDevice(cue);
    device->play();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const std::int32_t heard = device->position() - device->trackPosition(1);
    std::printf("%ld %d\n", peakKiB(), heard);
    return 0;
}

struct Run {
    double cpu = 0;
    double wall = 0;
    std::string output;
};

// Runs argv in a child; its CPU time and wall time, and the first line it printed.
Run runChild(const std::vector<std::string>& args) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    const auto start = Clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipeFds[1], 1);
        ::close(pipeFds[0]);
        std::vector<char*> argv;
        for (const std::string& a : args) {
            argv.push_back(const_cast<char*>(a.c_str()));
        }
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        std::_Exit(127);
    }
    ::close(pipeFds[1]);
    std::string output;
    char buffer[256];
    ssize_t n = 0;
    while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0) {
        output.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    Run run;
    run.wall = std::chrono::duration<double>(Clock::now() - start).count();
    run.cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
              static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    run.output = output;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "cd_bench: %s failed\n", args[0].c_str());
        std::exit(1);
    }
    return run;
}

// One monitor tick's worth of queries, as the window makes them when it re-reads the track.
std::int64_t tick(MediaPlayer& player) {
    std::int64_t sum = player.mode();
    const std::int32_t position = player.position();
    const std::int32_t tracks = player.tracks();
    std::int32_t current = 0;
    for (std::int32_t k = 1; k <= tracks; ++k) {
        if (position < player.trackPosition(k)) {
            break;
        }
        current = k;
    }
    sum += player.trackLength(current) + player.length() + player.trackPosition(current) +
           player.trackPosition(current + 1) + player.tracks() + player.position();
    return sum;
}

// A seek and play on the rip, to the sound moving on: milliseconds, for each of `count`
// positions spread over the disc.
std::vector<double> seekTimes(const std::string& cue, int count) {
    auto device = openCdDevice(cue);
    const std::int32_t first = device->trackPosition(1);
    const std::int32_t span = device->length() - first - 5000;
    std::vector<double> times;
    for (int i = 0; i < count; ++i) {
        // A walk back and forth over the disc, never two seeks near each other.
        const std::int32_t to =
            first +
            static_cast<std::int32_t>((static_cast<std::int64_t>(i) * 7919 % count) * span / count);
        device->seekTo(to, true);
        const auto start = Clock::now();
        device->play();
        while (device->position() <= to && Clock::now() - start < std::chrono::seconds(5)) {
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        device->stop(true);
    }
    return times;
}

int benchRip(const std::string& cue, const std::string& flac, const std::string& seconds) {
    const Run ours = runChild({"/proc/self/exe", "child-play", cue, seconds});
    const Run gst =
        runChild({"gst-launch-1.0", "-q", "filesrc", "location=" + flac, "!", "decodebin", "!",
                  "audioconvert", "!", "volume", "!", "fakesink", "sync=true"});
    long peak = 0;
    int heard = 0;
    std::sscanf(ours.output.c_str(), "%ld %d", &peak, &heard);
    const double played = std::atof(seconds.c_str());
    const double oursPerMinute = ours.cpu * 60.0 / played;
    const double gstPerMinute = gst.cpu * 60.0 / played; // the FLAC is as long as the play
    std::printf(
        "cd: CPU per minute of playing the demo disc's start ripped to one FLAC (null sink)\n");
    std::printf("  CD device       %.3f s  (%.1f s played, %.1f s heard)\n", oursPerMinute, played,
                heard / 1000.0);
    std::printf("  gst-launch-1.0  %.3f s  (the same FLAC decoded into a fake sink, %.1f s wall)\n",
                gstPerMinute, gst.wall);
    std::printf("  ratio           %.2f   (goal <= 1.1)\n", oursPerMinute / gstPerMinute);
    std::vector<double> times = seekTimes(cue, 20);
    std::sort(times.begin(), times.end());
    std::printf("cd: a seek into the FLAC rip, to the sound moving on (20 seeks)\n");
    std::printf("  median %.1f ms, slowest %.1f ms   (goal < 100 ms)\n", times[times.size() / 2],
                times.back());
    return 0;
}

double medianCpuPerMinute(const std::string& cue, const std::string& seconds, int runs,
                          std::vector<double>& into) {
    into.push_back(runChild({"/proc/self/exe", "child-play", cue, seconds}).cpu * 60.0 /
                   std::atof(seconds.c_str()));
    if (static_cast<int>(into.size()) < runs) {
        return 0;
    }
    std::vector<double> sorted = into;
    std::sort(sorted.begin(), sorted.end());
    return sorted[sorted.size() / 2];
}

int benchEmphasis(const std::string& cue, const std::string& flagged, const std::string& seconds) {
    constexpr int kRuns = 5;
    std::vector<double> plainRuns, flaggedRuns;
    double plain = 0, emphasised = 0;
    for (int i = 0; i < kRuns; ++i) { // in turn, so a busy spell of the machine falls on both
        plain = medianCpuPerMinute(cue, seconds, kRuns, plainRuns);
        emphasised = medianCpuPerMinute(flagged, seconds, kRuns, flaggedRuns);
    }
    // The filter alone, on a minute of sound.
    std::vector<std::uint8_t> minute(std::size_t(60) * 44100 * 4);
    for (std::size_t i = 0; i < minute.size(); ++i) {
        minute[i] = static_cast<std::uint8_t>(i * 2654435761u >> 13);
    }
    cd::DeEmphasisFilter filter;
    const auto start = Clock::now();
    filter.run(minute.data(), minute.size() / 4);
    const double filterMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::printf("cd: CPU per minute of playing the demo disc, as it is and with every track "
                "flagged for de-emphasis (null sink, median of %d)\n",
                kRuns);
    std::printf("  unflagged       %.3f s\n", plain);
    std::printf("  flagged         %.3f s  (the filter alone: %.1f ms a minute, checksum %d)\n",
                emphasised, filterMs, minute[12345]);
    std::printf("  ratio           %.2f   (goal <= 1.1)\n", emphasised / plain);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "child-play") {
        return playChild(argv[2], std::atof(argv[3]));
    }
    if (argc == 5 && std::string(argv[1]) == "emphasis") {
        ::setenv("TONALIA_AUDIO_SINK", "null", 1);
        return benchEmphasis(argv[2], argv[3], argv[4]);
    }
    if (argc == 5 && std::string(argv[1]) == "rip") {
        ::setenv("TONALIA_AUDIO_SINK", "null", 1);
        return benchRip(argv[2], argv[3], argv[4]);
    }
    if (argc != 4) {
        std::fprintf(stderr, "usage: cd_bench CUE WAV SECONDS\n");
        return 2;
    }
    const std::string cue = argv[1];
    const std::string wav = argv[2];
    const std::string seconds = argv[3];
    ::setenv("TONALIA_AUDIO_SINK", "null", 1);

    // 1. CPU per minute of playing.
    const Run ours = runChild({"/proc/self/exe", "child-play", cue, seconds});
    const Run gst = runChild({"gst-launch-1.0", "-q", "filesrc", "location=" + wav, "!", "wavparse",
                              "!", "audioconvert", "!", "volume", "!", "fakesink", "sync=true"});
    long peak = 0;
    int heard = 0;
    std::sscanf(ours.output.c_str(), "%ld %d", &peak, &heard);
    const double played = std::atof(seconds.c_str());
    const double oursPerMinute = ours.cpu * 60.0 / played;
    const double gstPerMinute = gst.cpu * 60.0 / played;
    std::printf("cd: CPU per minute of playing the demo disc (null sink)\n");
    std::printf("  CD device       %.3f s  (%.1f s played, %.1f s heard)\n", oursPerMinute, played,
                heard / 1000.0);
    std::printf("  gst-launch-1.0  %.3f s  (%.1f s of the same PCM from WAV, %.1f s wall)\n",
                gstPerMinute, played, gst.wall);
    std::printf("  ratio           %.2f   (goal <= 1.0)\n", oursPerMinute / gstPerMinute);

    // 2. The user-interface thread's queries of one tick, while playing.
    MediaPlayer player(std::make_shared<CdOnly>(cue));
    player.openCdAudio();
    player.setTimeFormat(TimeFormat::Milliseconds);
    player.seekTo(player.trackPosition(3) + 1000);
    player.play(AtTheEnd::Stay);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    constexpr int kTicks = 20000;
    std::int64_t sink = 0;
    const auto start = Clock::now();
    for (int i = 0; i < kTicks; ++i) {
        sink += tick(player);
    }
    const double perTickMs =
        std::chrono::duration<double, std::milli>(Clock::now() - start).count() / kTicks;
    std::printf("cd: one monitor tick's queries on the UI thread, while playing\n");
    std::printf("  %.4f ms per tick   (goal < 0.1 ms; %d ticks, checksum %lld)\n", perTickMs,
                kTicks, static_cast<long long>(sink % 1000));
    player.close();

    // 3. Peak memory of a process that opens the device and plays.
    std::printf("cd: peak memory of a process playing the demo disc (bench program, not the "
                "window)\n");
    std::printf("  %.1f MB   (goal < 40 MB)\n", static_cast<double>(peak) / 1024.0);
    return 0;
}
