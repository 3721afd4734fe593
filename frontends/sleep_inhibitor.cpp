// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/sleep_inhibitor.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

#include <iostream>

namespace {

const QString kPortalName = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kGnomeName = QStringLiteral("org.gnome.SessionManager");
const QString kGnomePath = QStringLiteral("/org/gnome/SessionManager");
const QString kPowerName = QStringLiteral("org.freedesktop.PowerManagement");
const QString kPowerPath = QStringLiteral("/org/freedesktop/PowerManagement/Inhibit");
const QString kPowerInterface = QStringLiteral("org.freedesktop.PowerManagement.Inhibit");

// The portal's and the session manager's flag for suspending (not idling, which would keep the
// screen from locking).
constexpr uint kSuspendFlag = 4;

const QString kAppId = QStringLiteral("org.tonalia.Tonalia");

QString reason() {
    return QCoreApplication::translate("SleepInhibitor", "Playing music");
}

QDBusMessage inhibitCall(SleepInhibitor::Service service) {
    switch (service) {
    case SleepInhibitor::Service::Portal: {
        QDBusMessage call = QDBusMessage::createMethodCall(
            kPortalName, kPortalPath, QStringLiteral("org.freedesktop.portal.Inhibit"),
            QStringLiteral("Inhibit"));
        // No parent window: the player's window may be on any display server.
        call << QString() << kSuspendFlag << QVariantMap{{QStringLiteral("reason"), reason()}};
        return call;
    }
    case SleepInhibitor::Service::GnomeSession: {
        QDBusMessage call = QDBusMessage::createMethodCall(kGnomeName, kGnomePath, kGnomeName,
                                                           QStringLiteral("Inhibit"));
        call << kAppId << uint(0) << reason() << kSuspendFlag;
        return call;
    }
    case SleepInhibitor::Service::PowerManagement:
    case SleepInhibitor::Service::None:
        break;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kPowerName, kPowerPath, kPowerInterface,
                                                       QStringLiteral("Inhibit"));
    call << QStringLiteral("Tonalia") << reason();
    return call;
}

SleepInhibitor::Service nextAfter(SleepInhibitor::Service service) {
    switch (service) {
    case SleepInhibitor::Service::Portal:
        return SleepInhibitor::Service::GnomeSession;
    case SleepInhibitor::Service::GnomeSession:
        return SleepInhibitor::Service::PowerManagement;
    case SleepInhibitor::Service::PowerManagement:
    case SleepInhibitor::Service::None:
        break;
    }
    return SleepInhibitor::Service::Portal;
}

} // namespace

SleepInhibitor::SleepInhibitor(const QDBusConnection& bus, QObject* parent)
    : QObject(parent), bus_(bus) {}

SleepInhibitor::~SleepInhibitor() {
    // An answer still on its way finds no one; the services drop an inhibition when the program
    // that asked leaves the bus.
    if (state_ == State::Held) {
        release();
    }
}

void SleepInhibitor::setPlaying(bool playing) {
    playing_ = playing;
    reconcile();
}

// Brings what is held in line with whether the player plays. While a question is out, its answer
// decides.
void SleepInhibitor::reconcile() {
    if (!bus_.isConnected()) {
        return;
    }
    if (playing_ && state_ == State::Idle) {
        ask(firstToAsk_);
    } else if (!playing_ && state_ == State::Held) {
        release();
    }
}

void SleepInhibitor::ask(Service service) {
    state_ = State::Asking;
    service_ = service;
    auto* call = new QDBusPendingCallWatcher(bus_.asyncCall(inhibitCall(service)), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, &SleepInhibitor::answered);
}

void SleepInhibitor::answered(QDBusPendingCallWatcher* call) {
    call->deleteLater();
    const QDBusMessage reply = call->reply();
    const bool portal = service_ == Service::Portal;
    const QString expected = portal ? QStringLiteral("o") : QStringLiteral("u");
    if (reply.type() != QDBusMessage::ReplyMessage || reply.signature() != expected) {
        // This service is missing or refused: the next one, until all were asked.
        const Service next = nextAfter(service_);
        if (next != firstToAsk_) {
            ask(next);
            return;
        }
        state_ = State::Unavailable;
        std::cerr << "tonalia: the desktop offers no way to keep the machine from suspending "
                     "while it plays\n"
                  << std::flush;
        return;
    }
    if (portal) {
        requestHandle_ = reply.arguments().constFirst().value<QDBusObjectPath>().path();
    } else {
        cookie_ = reply.arguments().constFirst().toUInt();
    }
    firstToAsk_ = service_;
    state_ = State::Held;
    reconcile();
}

// Sent without waiting for an answer: nothing is left to do whatever it says.
void SleepInhibitor::release() {
    state_ = State::Idle;
    switch (service_) {
    case Service::Portal:
        bus_.send(QDBusMessage::createMethodCall(kPortalName, requestHandle_,
                                                 QStringLiteral("org.freedesktop.portal.Request"),
                                                 QStringLiteral("Close")));
        break;
    case Service::GnomeSession:
        bus_.send(QDBusMessage::createMethodCall(kGnomeName, kGnomePath, kGnomeName,
                                                 QStringLiteral("Uninhibit"))
                  << cookie_);
        break;
    case Service::PowerManagement:
    case Service::None:
        bus_.send(QDBusMessage::createMethodCall(kPowerName, kPowerPath, kPowerInterface,
                                                 QStringLiteral("UnInhibit"))
                  << cookie_);
        break;
    }
}
