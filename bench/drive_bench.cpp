// SPDX-License-Identifier: GPL-3.0-or-later
// make bench for a CD drive, on the emulated drive of the tests (timed like a 40x USB drive)
// holding the demo disc:
//
//   drive_bench CUE SECONDS EMULATION_LIBRARY
//
// 1. CPU time per minute of playing: the device plays the first SECONDS of the disc through the
//    null sink in a child process, once from the disc image and once from the emulated drive
//    holding that image (libcdio's Linux driver, paranoia's reads, the kernel's calls). Each
//    child's whole CPU time (from wait4, start-up included; the emulation's own work counts
//    too, as a kernel's and a drive's would not) is scaled to a minute.
// 2. The drive commands a second (ioctls and MMC commands) while the program holds the drive
//    idle with its disc loaded, and while it plays; and the sectors read for each one heard.

#include "emulated_drive/drive_control.h"
#include "platform/media/cd/cd_device.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The child: opens the device on `drive`, waits for its disc, then plays (or stays idle) for
// `seconds`. Prints the drive's commands, sectors read and the sound's progress over that time
// (zeros on an image).
int child(bool play, const std::string& drive, double seconds) {
    auto device = openCdDevice(drive);
    const auto loaded = Clock::now() + std::chrono::seconds(30);
    while (device->mode() != DeviceMode::Stopped && Clock::now() < loaded) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const char* dir = std::getenv("EMULATED_DRIVE_DIR");
    auto control = dir ? emulated_drive::DriveControl::attach(dir) : nullptr;
    const auto before = control ? control->counters() : emulated_drive::DriveControl::Counters{};
    if (play) {
        device->play();
    }
    const std::int32_t from = device->position();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const std::int32_t heard = device->position() - from;
    const auto after = control ? control->counters() : before;
    std::printf("%llu %llu %llu %d\n", (unsigned long long)(after.ioctls - before.ioctls),
                (unsigned long long)(after.packets - before.packets),
                (unsigned long long)(after.sectorsRead - before.sectorsRead), heard);
    return 0;
}

struct Run {
    double cpu = 0;
    unsigned long long ioctls = 0, packets = 0, sectors = 0;
    int heardMs = 0;
};

// Runs this program as a child with the environment given; its CPU time and what it printed.
Run runChild(const std::vector<std::string>& args, const std::vector<std::string>& env) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipeFds[1], 1);
        ::close(pipeFds[0]);
        for (const std::string& e : env) {
            ::putenv(const_cast<char*>(e.c_str()));
        }
        std::vector<char*> argv;
        for (const std::string& a : args) {
            argv.push_back(const_cast<char*>(a.c_str()));
        }
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        std::_Exit(127);
    }
    ::close(pipeFds[1]);
    std::string output;
    char buffer[256];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) {
        output.append(buffer, std::size_t(n));
    }
    ::close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "drive_bench: the child failed\n");
        std::exit(1);
    }
    Run run;
    run.cpu = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
              double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    std::sscanf(output.c_str(), "%llu %llu %llu %d", &run.ioctls, &run.packets, &run.sectors,
                &run.heardMs);
    return run;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 &&
        (std::string(argv[1]) == "child-play" || std::string(argv[1]) == "child-idle")) {
        return child(std::string(argv[1]) == "child-play", argv[2], std::atof(argv[3]));
    }
    if (argc != 4) {
        std::fprintf(stderr, "usage: drive_bench CUE SECONDS EMULATION_LIBRARY\n");
        return 2;
    }
    const std::string cue = argv[1], seconds = argv[2], library = argv[3];
    const double played = std::atof(seconds.c_str());
    std::string pattern = (std::filesystem::temp_directory_path() / "drive-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::string dir = pattern;
    auto drive = emulated_drive::DriveControl::create(dir, cue);
    if (!drive) {
        std::fprintf(stderr, "drive_bench: cannot make the drive\n");
        return 1;
    }
    const std::string self = "/proc/self/exe";
    char exe[4096] = {};
    if (::readlink(self.c_str(), exe, sizeof exe - 1) <= 0) {
        return 1;
    }
    const std::vector<std::string> onDrive = {"TONALIA_AUDIO_SINK=null",
                                              "EMULATED_DRIVE_DIR=" + dir, "LD_PRELOAD=" + library};
    const Run image = runChild({exe, "child-play", cue, seconds}, {"TONALIA_AUDIO_SINK=null"});
    const Run playing = runChild({exe, "child-play", drive->node(), seconds}, onDrive);
    const Run idle = runChild({exe, "child-idle", drive->node(), seconds}, onDrive);
    std::filesystem::remove_all(dir);

    const double perMinute = 60.0 / played;
    std::printf("drive: CPU per minute of playing the demo disc (null sink)\n");
    std::printf("  from the disc image       %.3f s  (%.1f s heard)\n", image.cpu * perMinute,
                image.heardMs / 1000.0);
    std::printf("  from the emulated drive   %.3f s  (%.1f s heard; libcdio, paranoia, the "
                "emulation)\n",
                playing.cpu * perMinute, playing.heardMs / 1000.0);
    std::printf("  ratio                     %.2f\n", playing.cpu / image.cpu);
    std::printf("drive: commands a second to the drive (ioctls + MMC commands)\n");
    std::printf("  idle, disc loaded         %.2f  (%.2f ioctls, %.2f MMC)\n",
                double(idle.ioctls + idle.packets) / played, double(idle.ioctls) / played,
                double(idle.packets) / played);
    std::printf("  playing                   %.2f  (%.2f ioctls, %.2f MMC; %.2f sectors read for "
                "each heard)\n",
                double(playing.ioctls + playing.packets) / played, double(playing.ioctls) / played,
                double(playing.packets) / played,
                playing.heardMs > 0 ? double(playing.sectors) / (playing.heardMs * 75.0 / 1000.0)
                                    : 0.0);
    return 0;
}
