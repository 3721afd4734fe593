// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program_start.h"

#include "app/command_line.h"
#include "app/quit_signals.h"
#include "app/refusal_notice.h"
#include "frontends/desktop_session_binding.h"
#include "frontends/mpris_binding.h"
#include "frontends/player_handover.h"
#include "platform/locale/our_text.h"
#include "platform/locale/translations.h"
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
#include <optional>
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

// What a start says when the player already running does not answer. The request waits in that
// player's queue and is carried out when it answers again, so this start does not carry it out
// as well: it ends, saying so.
std::string noAnswer() {
    return "tonalia: " +
           ourText("CommandLine",
                   QT_TRANSLATE_NOOP("CommandLine",
                                     "the player already running does not answer; it opens what "
                                     "it was given once it does (tonalia --new-instance starts a "
                                     "player of its own)"),
                   {}) +
           "\n";
}

// The program is the session's one player unless told to start one of its own: it owns the
// handover name, or hands its command line to the player that does. Null: this start runs as a
// player without the name (no session bus, --new-instance, or the owner went as it was asked),
// unless handedOver says what became of the request it handed over.
std::unique_ptr<HandoverService> claimOnePlayer(const CommandLine& line,
                                                std::optional<Handover>& handedOver) {
    handedOver.reset();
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
    const Handover result = handOverToRunningPlayer(bus, handOverOf(line));
    if (result != Handover::NoPlayer) {
        handedOver = result;
    }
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
    installTranslations(); // the user's language, Qt's dialogs included
    app_title::set(QStringLiteral("Tonalia"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tonalia.Tonalia"));
    // Before any window: a start that finds a player running leaves the rest to it.
    std::optional<Handover> handedOver;
    const std::unique_ptr<HandoverService> onePlayer = claimOnePlayer(commandLine, handedOver);
    if (handedOver) {
        // No window of this start will end the desktop's launch feedback.
        endLaunchFeedback(launchId);
        if (*handedOver == Handover::NoAnswer) {
            const std::string message = noAnswer();
            std::cerr << message << std::flush;
            if (!startedFromTerminal()) {
                showRefusalBox(argc, argv, refusalMessage(message));
            }
            return 1;
        }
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
    // No suspending while it plays; a track that starts unseen is announced. The window is seen
    // while one of the program's windows (it, the options dialog, an about box) is the active one.
    const DesktopSessionBinding desktopSession(core, notificationsWanted(), [&form] {
        return QApplication::activeWindow() != nullptr && !form.isMinimized();
    });
    // The session's end and Ctrl+C close the window as the desktop's Quit does.
    const QuitOnSignals quitOnSignals([&form] { form.close(); });
    if (onePlayer) {
        // A later start's disc or file opens as this start's command line would have opened it.
        onePlayer->setHandler([&core, &dialogs, toFront](const HandedOver& request) {
            if (!request.activationToken.isEmpty() &&
                QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
                // Qt's Wayland window hands this token to the compositor when it asks to be
                // activated.
                qputenv("XDG_ACTIVATION_TOKEN", request.activationToken.toUtf8());
            }
            toFront();
            const HandedOverName named = nameHandedOver(request);
            if (!named.refusal.isEmpty()) {
                dialogs.showDesktopError(named.refusal);
            } else if (!named.fileName.isEmpty()) {
                core.open(named.fileName, OpenRequest::handedOver(named.disc ? NamedMedia::Disc
                                                                             : NamedMedia::File));
            }
        });
    }
    if (whenShown) {
        QTimer::singleShot(0, &form, [&] { whenShown(form); });
    }
    return application.exec();
}
