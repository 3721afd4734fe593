// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A stand-in for one of the desktop's services on a test's private bus: it owns the service's
// name, answers the methods it is taught (interface, member and the exact argument signature) at
// its object path and below it, refuses every other call as a real service does
// (org.freedesktop.DBus.Error.UnknownMethod), and records each call it receives.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QString>
#include <QVariantList>

#include <functional>
#include <mutex>
#include <vector>

namespace desktop_test {

struct ReceivedCall {
    QString path;
    QString interface;
    QString member;
    QVariantList args;
};

class StandInService : public QDBusVirtualObject {
public:
    // The answer to an accepted call: its reply or an error reply.
    using Answer = std::function<QDBusMessage(const QDBusMessage& call)>;

    StandInService(QDBusConnection bus, const QString& name, const QString& path);
    ~StandInService() override;

    void teach(const QString& interface, const QString& member, const QString& signature,
               Answer answer);
    // Told of each call as it comes, on whichever thread the bus delivers it.
    void onEachCall(std::function<void(const ReceivedCall&)> tell) { tell_ = std::move(tell); }
    bool registered() const { return registered_; }
    // The calls received so far, in order; of one member only when named.
    std::vector<ReceivedCall> calls(const QString& member = {}) const;

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

private:
    struct Method {
        QString interface;
        QString member;
        QString signature;
        Answer answer;
    };
    QDBusConnection bus_;
    QString name_;
    QString path_;
    bool registered_ = false;
    mutable std::mutex lock_; // the bus may deliver calls on its own thread
    std::vector<Method> methods_;
    std::vector<ReceivedCall> calls_;
    std::function<void(const ReceivedCall&)> tell_;
};

} // namespace desktop_test
