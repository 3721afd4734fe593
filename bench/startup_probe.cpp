// The program as it starts for a user, reporting the moment its window is shown: prints
// "shown <realtime ns> <resident kB>" and quits. With --bare it shows a plain Qt window of the
// same size instead, the yardstick the program is measured against.
#include "app/program_start.h"
#include "platform/ui/caption_bar.h"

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
    return runTonalia(argc, argv, [](MainWindow&) {
        report();
        QApplication::quit();
    });
}
