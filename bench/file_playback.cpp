// SPDX-License-Identifier: GPL-3.0-or-later
// make bench: CPU time per minute of playing a wave file in file mode, beside gst-launch-1.0
// playing the same file through the same elements (playbin, a volume element, the null sink).
//
//   file_playback_bench WAV
//
// Each player runs in a child process of its own, to the end of the file, and its CPU time
// (user + system, from wait4) is scaled to one minute of playing. Goal: the device within 1.2
// times gst-launch-1.0.

#include "platform/media/file/file_device.h"

#include <glib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

struct Run {
    double cpuSeconds = 0;
    double wallSeconds = 0;
    bool ok = false;
};

double seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

template <typename Child> Run measure(Child child) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        std::_Exit(child());
    }
    Run run;
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid) {
        return run;
    }
    run.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

// The file device, driven as file mode does: play, then a look once a second until it stops.
int playWithDevice(const std::string& path) {
    try {
        std::unique_ptr<MediaDevice> device = openFileDevice(path);
        device->play();
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(device->length() + 10000);
        while (device->mode() == DeviceMode::Playing) {
            if (std::chrono::steady_clock::now() > deadline) {
                return 1;
            }
            std::this_thread::sleep_for(std::chrono::seconds(1));
            device->position();
        }
        return device->position() == device->length() ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "file_playback_bench: %s\n", error.what());
        return 1;
    }
}

int playWithGstLaunch(const std::string& uri) {
    const std::string location = "uri=" + uri;
    execlp("gst-launch-1.0", "gst-launch-1.0", "-q", "playbin", location.c_str(),
           "audio-sink=volume ! fakesink sync=true", "video-sink=fakesink sync=true",
           static_cast<char*>(nullptr));
    std::perror("gst-launch-1.0");
    return 1;
}

double mediaSeconds(const std::string& path) {
    // The length, from a device opened in a child: the parent stays free of GStreamer threads
    // before it forks.
    int pipe_[2];
    if (pipe(pipe_) != 0) {
        return 0;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipe_[0]);
        std::int32_t length = 0;
        try {
            length = openFileDevice(path)->length();
        } catch (const std::exception&) {
        }
        const ssize_t written = write(pipe_[1], &length, sizeof length);
        std::_Exit(written == sizeof length ? 0 : 1);
    }
    close(pipe_[1]);
    std::int32_t length = 0;
    if (read(pipe_[0], &length, sizeof length) != sizeof length) {
        length = 0;
    }
    close(pipe_[0]);
    waitpid(pid, nullptr, 0);
    return length / 1000.0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: file_playback_bench WAV\n");
        return 2;
    }
    setenv("TONALIA_AUDIO_SINK", "null", 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::string path = argv[1];
    gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
    if (uri == nullptr || !g_path_is_absolute(path.c_str())) {
        std::fprintf(stderr, "file_playback_bench: give the wave file's absolute path\n");
        return 2;
    }
    const std::string fileUri = uri;
    g_free(uri);

    const double length = mediaSeconds(path);
    if (length <= 0) {
        std::fprintf(stderr, "file_playback_bench: cannot open %s\n", path.c_str());
        return 1;
    }
    const Run device = measure([&] { return playWithDevice(path); });
    const Run reference = measure([&] { return playWithGstLaunch(fileUri); });
    if (!device.ok || !reference.ok) {
        std::fprintf(stderr, "file_playback_bench: a player failed (device %s, gst-launch %s)\n",
                     device.ok ? "ok" : "failed", reference.ok ? "ok" : "failed");
        return 1;
    }
    const double devicePerMinute = device.cpuSeconds / length * 60.0 * 1000.0;
    const double referencePerMinute = reference.cpuSeconds / length * 60.0 * 1000.0;
    const double ratio = devicePerMinute / referencePerMinute;
    std::printf("file playback, %.1f s wave through the null sink: CPU per minute of playing: "
                "device %.0f ms, gst-launch-1.0 %.0f ms; ratio %.2f (goal <= 1.20: %s); "
                "wall %.1f s and %.1f s\n",
                length, devicePerMinute, referencePerMinute, ratio, ratio <= 1.2 ? "met" : "MISSED",
                device.wallSeconds, reference.wallSeconds);
    return 0;
}
