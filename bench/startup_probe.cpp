// SPDX-License-Identifier: GPL-3.0-or-later
// The program as it starts for a user, then playing: with --playing first (the other arguments
// are the program's), it plays the disc for three seconds once the window is shown, prints
// "playing <resident kB> <1 when playing>" and quits. The start-up time itself is measured from
// outside, on the real program (startup_bench).
#include "app/program_start.h"
#include "core/player_core.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace {

long residentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || std::strcmp(argv[1], "--playing") != 0) {
        std::fprintf(stderr, "usage: startup_probe --playing [program arguments...]\n");
        return 2;
    }
    --argc;
    ++argv;
    argv[0] = argv[-1];
    return runTonalia(argc, argv, [](MainWindow& window) {
        // The disc is read once the first tick has shown it; play after that.
        QTimer::singleShot(1500, &window, [&window] { window.core().playPause(); });
        QTimer::singleShot(4500, &window, [&window] {
            std::printf("playing %ld %d\n", residentKb(),
                        window.core().mode() == DeviceMode::Playing ? 1 : 0);
            std::fflush(stdout);
            QApplication::quit();
        });
    });
}
