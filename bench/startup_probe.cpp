// SPDX-License-Identifier: GPL-3.0-or-later
// The program as it starts for a user, reporting the moment its window is shown: prints
// "shown <realtime ns> <resident kB>" and quits. With --bare it shows a plain Qt window of the
// same size instead, the yardstick the program is measured against. With --playing first, it
// then plays the disc for three seconds and prints "playing <resident kB>" before it quits.
#include "app/program_start.h"
#include "core/player_core.h"
#include "platform/ui/caption_bar.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <ctime>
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

void report() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::printf("shown %lld %ld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                residentKb());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--bare") == 0) {
        QApplication application(argc, argv);
        QWidget window;
        window.setFixedSize(MainWindow::kClientWidth,
                            MainWindow::kClientHeight + CaptionBar::kHeight);
        window.show();
        QTimer::singleShot(0, &window, [] {
            report();
            QApplication::quit();
        });
        return application.exec();
    }
    const bool playing = argc > 1 && std::strcmp(argv[1], "--playing") == 0;
    if (playing) {
        --argc;
        ++argv;
        argv[0] = argv[-1];
    }
    return runTonalia(argc, argv, [playing](MainWindow& window) {
        report();
        if (!playing) {
            QApplication::quit();
            return;
        }
        // The disc is read once the first tick has shown it; play after that.
        QTimer::singleShot(1500, &window, [&window] { window.core().playPause(); });
        QTimer::singleShot(4500, &window, [&window] {
            std::printf("playing %ld %d\n", residentKb(), window.core().isPlaying() ? 1 : 0);
            std::fflush(stdout);
            QApplication::quit();
        });
    });
}
