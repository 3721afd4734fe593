// SPDX-License-Identifier: GPL-3.0-or-later
#include "mpris/root_adaptor.h"

#include "media_types.h"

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

// The types the desktop entry offers the program for: disc images and the media files GStreamer
// plays, from the one list the build keeps.
QStringList RootAdaptor::supportedMimeTypes() const {
    QStringList types;
    for (const char* type : {TONALIA_MEDIA_TYPES}) {
        types << QString::fromLatin1(type);
    }
    return types;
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
