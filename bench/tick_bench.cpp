// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of one disc-monitor tick on the user-interface thread while the demo disc plays:
// the real CD device, the real window (offscreen), the device's queries included.
#include "platform/media/system_devices.h"
#include "platform/ui/error_box.h"
#include "tests/support/core_access.h"
#include "ui/main_window.h"
#include "ui/window_dialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: tick_bench DISC.cue\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QApplication application(argc, argv);
    error_box::setSink([](const QString&, const QString& text) {
        std::fprintf(stderr, "tick: error: %s\n", text.toUtf8().constData());
    });

    WindowDialogs dialogs(nullptr);
    PlayerCore core(PlayerDevices{makeSystemDevices(argv[1]), nullptr}, dialogs);
    MainWindow form(core);
    dialogs.setParentWindow(&form);
    core.start();
    // No event loop runs here, so the core's own timers never fire: only these ticks run.
    PlayerCoreTestAccess::discPollTick(core);
    core.playPause();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    PlayerCoreTestAccess::discPollTick(core);
    if (core.mode() != DeviceMode::Playing) {
        std::fprintf(stderr, "tick: the demo disc is not playing (mode %d)\n",
                     static_cast<int>(core.mode()));
        return 1;
    }

    // Ticks a few milliseconds apart, so each sees the disc move on as a real tick would.
    std::vector<double> micros;
    for (int i = 0; i < 400; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        QElapsedTimer timer;
        timer.start();
        PlayerCoreTestAccess::discPollTick(core);
        micros.push_back(static_cast<double>(timer.nsecsElapsed()) / 1000.0);
    }
    std::sort(micros.begin(), micros.end());
    std::printf("tick: one monitor tick on the UI thread while playing, %zu ticks\n",
                micros.size());
    std::printf("  median %.1f us   95th %.1f us   (goal < 200 us)\n", micros[micros.size() / 2],
                micros[micros.size() * 95 / 100]);
    return 0;
}
