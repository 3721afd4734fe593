// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/refusal_notice.h"

#include "platform/locale/translations.h"
#include "platform/ui/app_title.h"
#include "platform/ui/error_box.h"

#include <QApplication>
#include <QWidget>

#include <cstdlib>
#include <optional>
#include <unistd.h>

bool startedFromTerminal() {
    return isatty(STDIN_FILENO) != 0 || isatty(STDERR_FILENO) != 0;
}

std::string refusalMessage(const std::string& stderrText) {
    std::string line = stderrText.substr(0, stderrText.find('\n'));
    // The box names the file; the option it came by means nothing to a desktop user.
    for (const std::string prefix : {"tonalia: ", "--drive "}) {
        if (line.starts_with(prefix)) {
            line.erase(0, prefix.size());
        }
    }
    return line;
}

void showRefusalBox(int argc, char** argv, const std::string& message) {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const auto set = [](const char* value) { return value != nullptr && *value != '\0'; };
    if (!set(x11) && !set(wayland) && !set(platform)) {
        return; // no display: stderr is all there is
    }
    // A start that got as far as its application (a running player that does not answer) shows
    // the box in it.
    std::optional<QApplication> ownApplication;
    if (QApplication::instance() == nullptr) {
        ownApplication.emplace(argc, argv);
        installTranslations(); // the box's button in the user's language too
    }
    app_title::set(QStringLiteral("Tonalia"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tonalia.Tonalia"));
    // The box is the only window: the application ends when it is closed. (Error boxes never keep
    // the program running on their own, so its end is tied to the box's here.)
    error_box::show(QString::fromStdString(message));
    for (QWidget* window : QApplication::topLevelWidgets()) {
        QObject::connect(window, &QObject::destroyed, QApplication::instance(),
                         &QCoreApplication::quit);
    }
    QApplication::exec();
}
