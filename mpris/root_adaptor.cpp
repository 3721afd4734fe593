// SPDX-License-Identifier: GPL-3.0-or-later
#include "mpris/root_adaptor.h"

#include <QMetaObject>

namespace mpris {

RootAdaptor::RootAdaptor(QObject* service, MediaControl& control)
    : QDBusAbstractAdaptor(service), control_(control) {}

QString RootAdaptor::identity() const {
    return QStringLiteral("Tonalia");
}

// The installed desktop entry's name without ".desktop", so the desktop finds our icon and name.
QString RootAdaptor::desktopEntry() const {
    return QStringLiteral("org.tonalia.Tonalia");
}

QStringList RootAdaptor::supportedUriSchemes() const {
    return {QStringLiteral("file")};
}

// What the open dialog's filter offers: waves, MIDI (and RIFF MIDI), AVI and MPEG, and cue sheets.
QStringList RootAdaptor::supportedMimeTypes() const {
    return {QStringLiteral("audio/x-wav"),      QStringLiteral("audio/wav"),
            QStringLiteral("audio/midi"),       QStringLiteral("audio/x-midi"),
            QStringLiteral("video/x-msvideo"),  QStringLiteral("video/mpeg"),
            QStringLiteral("application/x-cue")};
}

void RootAdaptor::Raise() {
    control_.raise();
}

// Quitting may tear this adaptor down, so it runs once the call's reply has gone out.
void RootAdaptor::Quit() {
    QMetaObject::invokeMethod(
        this, [this] { control_.quit(); }, Qt::QueuedConnection);
}

} // namespace mpris
