// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/stand_in_service.h"

#include <QDBusConnectionInterface>

namespace desktop_test {

// Puts an object on the bus and then claims the service's name, so that a caller who finds the
// name also finds the object. handleMessage records each method call, tells the listener, looks up
// the taught method and sends its answer or an error. One lock guards the records and the methods,
// as calls may come in on another thread.
StandInService::StandInService(QDBusConnection bus, const QString& name, const QString& path)
    : bus_(std::move(bus)), name_(name), path_(path) {
    registered_ = bus_.registerVirtualObject(path_, this, QDBusConnection::SubPath) &&
                  bus_.registerService(name_);
}

// Gives up the name first, so new callers no longer find the service when its object goes.
StandInService::~StandInService() {
    bus_.unregisterService(name_);
    bus_.unregisterObject(path_, QDBusConnection::UnregisterTree);
}

void StandInService::teach(const QString& interface, const QString& member,
                           const QString& signature, Answer answer) {
    const std::lock_guard hold(lock_);
    methods_.push_back({interface, member, signature, std::move(answer)});
}

// Returns copies, so a test can index them while more calls arrive.
std::vector<ReceivedCall> StandInService::calls(const QString& member) const {
    const std::lock_guard hold(lock_);
    std::vector<ReceivedCall> found;
    for (const ReceivedCall& call : calls_) {
        if (member.isEmpty() || call.member == member) {
            found.push_back(call);
        }
    }
    return found;
}

QString StandInService::introspect(const QString& /*path*/) const {
    return {};
}

bool StandInService::handleMessage(const QDBusMessage& message, const QDBusConnection& connection) {
    if (message.type() != QDBusMessage::MethodCallMessage) {
        return false;
    }
    Answer answer;
    const ReceivedCall call{message.path(), message.interface(), message.member(),
                            message.arguments()};
    {
        const std::lock_guard hold(lock_);
        calls_.push_back(call);
        // The listener runs under the lock: calling calls() or teach() from it would deadlock.
        if (tell_) {
            tell_(call);
        }
        for (const Method& method : methods_) {
            if (method.interface == message.interface() && method.member == message.member() &&
                method.signature == message.signature()) {
                // The search goes on after a match, so the method taught last wins.
                answer = method.answer;
            }
        }
    }
    connection.send(answer ? answer(message)
                           : message.createErrorReply(
                                 QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"),
                                 QStringLiteral("No such method")));
    // True for refused calls as well, since the error reply has already been sent.
    return true;
}

} // namespace desktop_test
