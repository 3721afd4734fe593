// SPDX-License-Identifier: GPL-3.0-or-later
// make bench for a real drive, on the emulated drive (tests/emulated_drive) holding the demo disc:
//
//   drive_bench CUE SECONDS
//
// 1. CPU time per minute of playing: the CD device plays the first SECONDS of the disc through
//    the null sink in a child process, once from the emulated drive (libcdio's Linux driver,
//    paranoia, the scratch reader, C2 pointers) and once from the disc image itself. Each
//    child's whole CPU time (start-up included, from wait4) is scaled to a minute. The drive's
//    figure includes the emulation's own work, done in the same process.
// 2. The drive's commands a second (ioctls and MMC commands, from the drive's own count) while
//    the device is open and idle, and while it plays, less what opening it costs. Goal: 2 a
//    second idle.
//
// The emulation is linked in: a child finds the drive through EMULATED_DRIVE_DIR.

#include "child_process.h"
#include "emulated_drive/drive_control.h"
#include "platform/media/cd/cd_device.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace {

// The child: opens the device, waits `idle` seconds, then plays `seconds` from track 1.
int child(const std::string& drive, double idle, double seconds) {
    auto device = openCdDevice(drive);
    std::this_thread::sleep_for(std::chrono::duration<double>(idle));
    if (seconds > 0) {
        device->play();
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }
    std::printf("%d\n", device->position() - device->trackPosition(1));
    return 0;
}

std::string self() {
    return std::filesystem::read_symlink("/proc/self/exe").string();
}

// The drive's commands while a child opens the device, keeps it idle and plays.
double commands(emulated_drive::DriveControl& drive, double idle, double seconds) {
    const auto before = drive.counters().commands();
    runChild({self(), "child", drive.node(), std::to_string(idle), std::to_string(seconds)});
    return double(drive.counters().commands() - before);
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::string(argv[1]) == "child") {
        return child(argv[2], std::atof(argv[3]), std::atof(argv[4]));
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: drive_bench CUE SECONDS\n");
        return 2;
    }
    const std::string cue = argv[1];
    const double seconds = std::atof(argv[2]);
    char pattern[] = "/tmp/tonalia-drive-bench-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::string dir = pattern;
    auto drive = emulated_drive::DriveControl::create(dir, cue);
    if (!drive) {
        std::fprintf(stderr, "drive_bench: cannot make the emulated drive\n");
        return 1;
    }
    ::setenv("EMULATED_DRIVE_DIR", dir.c_str(), 1);

    const Run onImage = runChild({self(), "child", cue, "0", std::to_string(seconds)});
    const Run onDrive = runChild({self(), "child", drive->node(), "0", std::to_string(seconds)});
    const double perMinute = 60.0 / seconds;
    std::printf("drive: CPU per minute of playing (%.0f s, null sink)\n", seconds);
    std::printf("  disc image      %.2f s   (heard %s ms)\n", onImage.cpu * perMinute,
                std::to_string(std::atoi(onImage.output.c_str())).c_str());
    std::printf("  emulated drive  %.2f s   (heard %s ms; ratio %.2f)\n", onDrive.cpu * perMinute,
                std::to_string(std::atoi(onDrive.output.c_str())).c_str(),
                onDrive.cpu / onImage.cpu);

    const double opening = commands(*drive, 0, 0);
    const double idle = (commands(*drive, 10, 0) - opening) / 10;
    const double playing = (commands(*drive, 0, seconds) - opening) / seconds;
    std::printf("drive: commands a second (ioctls and MMC commands)\n");
    std::printf("  idle     %.1f   (goal 2)\n", idle);
    std::printf("  playing  %.1f\n", playing);
    std::filesystem::remove_all(dir);
    return 0;
}
