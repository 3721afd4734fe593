// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/player_handover.h"

#include "platform/locale/our_text.h"
#include "platform/paths/file_url.h"
#include "platform/paths/outside_name.h"

#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusReply>
#include <QTimer>
#include <QUrl>

QString HandoverService::busName() {
    return QStringLiteral("org.tonalia.Tonalia");
}

QString HandoverService::objectPath() {
    return QStringLiteral("/org/tonalia/Tonalia");
}

HandoverService::HandoverService(const QDBusConnection& bus) : bus_(bus) {
    // The object first, so that a start that sees the name finds the method behind it.
    if (!bus_.registerObject(objectPath(), this, QDBusConnection::ExportScriptableSlots)) {
        return;
    }
    // Taken in one step, so of two programs started at once exactly one is the player.
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        bus_.interface()->registerService(busName(), QDBusConnectionInterface::DontQueueService,
                                          QDBusConnectionInterface::DontAllowReplacement);
    owner_ = reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered;
    if (!owner_) {
        bus_.unregisterObject(objectPath());
    }
}

HandoverService::~HandoverService() {
    if (owner_) {
        bus_.unregisterService(busName());
        bus_.unregisterObject(objectPath());
    }
}

void HandoverService::setHandler(std::function<void(const HandedOver&)> handler) {
    handler_ = std::move(handler);
    if (handler_ && waiting_) {
        const HandedOver request = *waiting_;
        waiting_.reset();
        QTimer::singleShot(0, this, [this, request] { handler_(request); });
    }
}

void HandoverService::Open(const QString& disc, const QString& file,
                           const QString& activationToken) {
    const HandedOver request{disc, file, activationToken};
    if (!handler_) {
        waiting_ = request;
        return;
    }
    // After the answer has gone out: the later start ends while the disc opens.
    QTimer::singleShot(0, this, [this, request] { handler_(request); });
}

Handover handOverToRunningPlayer(const QDBusConnection& bus, const HandedOver& request,
                                 int timeoutMs) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(HandoverService::busName(), HandoverService::objectPath(),
                                       HandoverService::busName(), QStringLiteral("Open"));
    call << request.disc << request.file << request.activationToken;
    // Never starts a player through the bus's own activation: only one that runs is asked.
    call.setAutoStartService(false);
    // A player that does not answer in time still has the call in its queue and carries it out
    // when it wakes: so the later start must not carry it out too.
    const QDBusMessage answer = bus.call(call, QDBus::Block, timeoutMs);
    if (answer.type() == QDBusMessage::ReplyMessage) {
        return Handover::Taken;
    }
    const QDBusError::ErrorType error = QDBusError(answer).type();
    return error == QDBusError::NoReply || error == QDBusError::Timeout ||
                   error == QDBusError::TimedOut
               ? Handover::NoAnswer
               : Handover::NoPlayer;
}

HandedOverName nameHandedOver(const HandedOver& request) {
    const bool disc = !request.disc.isEmpty();
    const QString given = disc ? request.disc : request.file;
    if (given.isEmpty()) {
        return {};
    }
    // In the words and the language of the devices' own refusals, which the same box shows.
    const auto refuse = [&given](const std::string& why) {
        return HandedOverName{{},
                              false,
                              ourQText("MediaDevice",
                                       QT_TRANSLATE_NOOP("MediaDevice", "Cannot open \"%1\": %2"),
                                       {outside_name::shown(given.toStdString()), why})};
    };
    const auto refuseInWords = [&refuse](const char* english) {
        return refuse(ourText("PlayerHandover", english).toStdString());
    };
    // Later starts hand over absolute file:// URLs; a plain or relative name would be read
    // against this player's working folder, not the one it was named in.
    const QUrl url(given, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("file") || !url.path().startsWith('/')) {
        return refuseInWords(QT_TRANSLATE_NOOP(
            "PlayerHandover",
            "a name handed to the running player must be an absolute file:// URL"));
    }
    const QByteArray fileName = file_url::localFileName(url);
    if (fileName.isEmpty()) {
        return refuseInWords(
            QT_TRANSLATE_NOOP("PlayerHandover", "only files on this machine open"));
    }
    if (const std::string problem = outside_name::problem(fileName.toStdString());
        !problem.empty()) {
        return refuse(problem);
    }
    return {fileName, disc, {}};
}
