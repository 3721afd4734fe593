// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/player_handover.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QTimer>

namespace {
// How long a later start waits for the running player's answer: the player answers from its event
// loop, which a disc being opened can hold for a moment; past this, the later start goes on as a
// player of its own.
constexpr int kAnswerTimeoutMs = 10000;
} // namespace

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

bool handOverToRunningPlayer(const QDBusConnection& bus, const HandedOver& request) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(HandoverService::busName(), HandoverService::objectPath(),
                                       HandoverService::busName(), QStringLiteral("Open"));
    call << request.disc << request.file << request.activationToken;
    // Never starts a player through the bus's own activation: only one that runs is asked.
    call.setAutoStartService(false);
    const QDBusMessage answer = bus.call(call, QDBus::Block, kAnswerTimeoutMs);
    return answer.type() == QDBusMessage::ReplyMessage;
}
