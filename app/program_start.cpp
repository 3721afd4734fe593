// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program_start.h"

#include "app/command_line.h"
#include "app/refusal_notice.h"
#include "frontends/mpris_binding.h"
#include "platform/media/media_warm_up.h"
#include "platform/media/system_devices.h"
#include "platform/sound/alsa_aux_audio.h"
#include "platform/ui/app_title.h"
#include "platform/ui/font_warm_up.h"
#include "ui/main_window.h"
#include "ui/window_dialogs.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTimer>

#include <iostream>
#include <sstream>
#include <thread>

int runTonalia(int argc, char** argv, const std::function<void(MainWindow&)>& whenShown) {
    std::ostringstream refusal;
    const CommandLine commandLine = parseCommandLine(argc, argv, std::cout, refusal);
    std::cerr << refusal.str() << std::flush;
    if (commandLine.exitStatus) {
        if (*commandLine.exitStatus != 0 && !startedFromTerminal()) {
            showRefusalBox(argc, argv, refusalMessage(refusal.str()));
        }
        return *commandLine.exitStatus;
    }

    const std::jthread fontWarmUp = warmUpFonts();
    QApplication application(argc, argv);
    app_title::set(QStringLiteral("Tonalia"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tonalia.Tonalia"));
    // The program owns the player and hands it to its front ends: the main window, then the
    // desktop's media controls. The window subscribes before start-up, so it shows it.
    WindowDialogs dialogs(makeSystemDialogs());
    PlayerCore core(PlayerDevices{makeSystemDevices(commandLine.drive), makeSystemAuxAudio()},
                    dialogs);
    core.allowTitleLookup(!commandLine.noLookup);
    MainWindow form(core);
    dialogs.setParentWindow(&form);
    core.start();
    // The preferences the program needs from the start; the options dialog is made when first
    // opened, so building it does not delay the window.
    core.loadPreferences();
    if (!commandLine.mediaFile.empty()) {
        // A media file named on the command line opens as the desktop's "open" opens it.
        core.openMedia(QByteArray::fromStdString(commandLine.mediaFile));
    }
    form.show();
    // The media framework is not needed for the first frame: it loads beside the running
    // program, after the window's first turn of the event loop.
    std::jthread mediaWarmUp;
    QTimer::singleShot(0, &form, [&mediaWarmUp] { mediaWarmUp = warmUpMedia(); });
    // The desktop's media keys and widgets, when there is a session bus to meet them on.
    const MprisBinding mediaControls(core, MprisBinding::WindowActions{[&form] {
                                                                           form.showNormal();
                                                                           form.raise();
                                                                           form.activateWindow();
                                                                       },
                                                                       [&form] { form.close(); }});
    if (whenShown) {
        QTimer::singleShot(0, &form, [&] { whenShown(form); });
    }
    return application.exec();
}
