// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program_start.h"

#include "app/command_line.h"
#include "app/refusal_notice.h"
#include "frontends/mpris_binding.h"
#include "frontends/player_handover.h"
#include "platform/media/media_warm_up.h"
#include "platform/media/system_devices.h"
#include "platform/paths/file_url.h"
#include "platform/sound/alsa_aux_audio.h"
#include "platform/ui/app_title.h"
#include "platform/ui/font_warm_up.h"
#include "platform/ui/launch_feedback.h"
#include "ui/main_window.h"
#include "ui/window_dialogs.h"

#include <QApplication>
#include <QDBusConnection>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QTimer>

#include <iostream>
#include <memory>
#include <sstream>
#include <thread>

namespace {

// A name as a file:// URL, made absolute against this start's working folder: plain ASCII that
// crosses the bus whatever bytes the name holds.
QString handedOverUrl(const std::string& path) {
    return file_url::fromLocalFileName(QByteArray::fromStdString(path))
        .toString(QUrl::FullyEncoded);
}

// What this start hands to the player already running: the disc or file its command line named,
// made absolute against this start's working folder, and the desktop's token for bringing a
// window to the front.
HandedOver handOverOf(const CommandLine& line) {
    HandedOver request;
    if (!line.drive.empty()) {
        request.disc = handedOverUrl(line.drive);
    }
    if (!line.mediaFile.empty()) {
        request.file = handedOverUrl(line.mediaFile);
    }
    request.activationToken = qEnvironmentVariable("XDG_ACTIVATION_TOKEN");
    return request;
}

// The program is the session's one player unless told to start one of its own: it owns the
// handover name, or hands its command line to the player that does. Null: this start runs as a
// player without the name (no session bus, --new-instance, or a player that did not answer).
std::unique_ptr<HandoverService> claimOnePlayer(const CommandLine& line, bool& handedOver) {
    handedOver = false;
    if (line.newInstance) {
        return nullptr;
    }
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return nullptr;
    }
    auto service = std::make_unique<HandoverService>(bus);
    if (service->ownsName()) {
        return service;
    }
    handedOver = handOverToRunningPlayer(bus, handOverOf(line));
    return nullptr;
}

} // namespace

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

    std::jthread fontWarmUp = warmUpFonts();
    const QByteArray launchId = launchFeedbackId();
    QApplication application(argc, argv);
    // Qt's font database loads fontconfig's configuration when a window first needs a font and
    // destroys the current one when the application goes. Either, meeting the warm-up half way,
    // would load a second configuration beside it, and fontconfig does not free all of the one
    // it then drops. So both wait for the warm-up: the windows before they are made, and the
    // application's end through this guard, declared after it so that it runs first.
    const auto awaitFonts = [&fontWarmUp] {
        if (fontWarmUp.joinable()) {
            fontWarmUp.join();
        }
    };
    const auto fontsLoadedBeforeTheEnd = qScopeGuard(awaitFonts);
    app_title::set(QStringLiteral("Tonalia"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tonalia.Tonalia"));
    // Before any window: a start that finds a player running leaves the rest to it.
    bool handedOver = false;
    const std::unique_ptr<HandoverService> onePlayer = claimOnePlayer(commandLine, handedOver);
    if (handedOver) {
        // No window of this start will end the desktop's launch feedback.
        endLaunchFeedback(launchId);
        return 0;
    }
    awaitFonts();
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
        core.open(QByteArray::fromStdString(commandLine.mediaFile), OpenRequest::byName());
    }
    form.show();
    // The media framework is not needed for the first frame: it loads beside the running
    // program, after the window's first turn of the event loop.
    std::jthread mediaWarmUp;
    QTimer::singleShot(0, &form, [&mediaWarmUp] { mediaWarmUp = warmUpMedia(); });
    // The desktop's media keys and widgets, when there is a session bus to meet them on.
    const auto toFront = [&form] {
        form.showNormal();
        form.raise();
        form.activateWindow();
    };
    const MprisBinding mediaControls(
        core, MprisBinding::WindowActions{toFront, [&form] { form.close(); }});
    if (onePlayer) {
        // A later start's disc or file opens as this start's command line would have opened it.
        onePlayer->setHandler([&core, toFront](const HandedOver& request) {
            if (!request.activationToken.isEmpty() &&
                QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
                // Qt's Wayland window hands this token to the compositor when it asks to be
                // activated.
                qputenv("XDG_ACTIVATION_TOKEN", request.activationToken.toUtf8());
            }
            toFront();
            if (!request.disc.isEmpty()) {
                core.open(file_url::localFileName(QUrl(request.disc)),
                          OpenRequest::handedOver(NamedMedia::Disc));
            } else if (!request.file.isEmpty()) {
                core.open(file_url::localFileName(QUrl(request.file)),
                          OpenRequest::handedOver(NamedMedia::File));
            }
        });
    }
    if (whenShown) {
        QTimer::singleShot(0, &form, [&] { whenShown(form); });
    }
    return application.exec();
}
