// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/sleep_inhibitor.h"

#include "platform/locale/our_text.h"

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
    if (state_ == State::Held) {
        release();
    } else if (state_ == State::Asking) {
        // The answer still on its way is released when it comes, while the event loop runs;
        // after that the services drop an inhibition when the program that asked leaves the bus
        // (and the application takes the watcher with it).
        asking_->disconnect(this);
        asking_->setParent(QCoreApplication::instance());
        QObject::connect(asking_, &QDBusPendingCallWatcher::finished, asking_,
                         [bus = bus_, service = service_](QDBusPendingCallWatcher* call) {
                             call->deleteLater();
                             if (const std::optional<Hold> hold = holdIn(call->reply(), service)) {
                                 release(bus, service, *hold);
                             }
                         });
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
    asking_ = new QDBusPendingCallWatcher(bus_.asyncCall(inhibitCall(service)), this);
    connect(asking_, &QDBusPendingCallWatcher::finished, this, &SleepInhibitor::answered);
}

std::optional<SleepInhibitor::Hold> SleepInhibitor::holdIn(const QDBusMessage& reply,
                                                           Service service) {
    const bool portal = service == Service::Portal;
    if (reply.type() != QDBusMessage::ReplyMessage ||
        reply.signature() != (portal ? QLatin1String("o") : QLatin1String("u"))) {
        return std::nullopt;
    }
    Hold hold;
    if (portal) {
        hold.requestHandle = reply.arguments().constFirst().value<QDBusObjectPath>().path();
    } else {
        hold.cookie = reply.arguments().constFirst().toUInt();
    }
    return hold;
}

void SleepInhibitor::answered(QDBusPendingCallWatcher* call) {
    call->deleteLater();
    asking_ = nullptr;
    const std::optional<Hold> hold = holdIn(call->reply(), service_);
    if (!hold) {
        // This service is missing or refused: the next one, until all were asked.
        const Service next = nextAfter(service_);
        if (next != firstToAsk_) {
            ask(next);
            return;
        }
        state_ = State::Unavailable;
        std::cerr << "tonalia: "
                  << ourText("SleepInhibitor",
                             QT_TRANSLATE_NOOP("SleepInhibitor",
                                               "the desktop offers no way to keep the machine "
                                               "from suspending while it plays"))
                         .toStdString()
                  << '\n'
                  << std::flush;
        return;
    }
    hold_ = *hold;
    firstToAsk_ = service_;
    state_ = State::Held;
    reconcile();
}

void SleepInhibitor::release() {
    state_ = State::Idle;
    release(bus_, service_, hold_);
}

// Sent without waiting for an answer: nothing is left to do whatever it says.
void SleepInhibitor::release(const QDBusConnection& bus, Service service, const Hold& hold) {
    switch (service) {
    case Service::Portal:
        bus.send(QDBusMessage::createMethodCall(kPortalName, hold.requestHandle,
                                                QStringLiteral("org.freedesktop.portal.Request"),
                                                QStringLiteral("Close")));
        break;
    case Service::GnomeSession:
        bus.send(QDBusMessage::createMethodCall(kGnomeName, kGnomePath, kGnomeName,
                                                QStringLiteral("Uninhibit"))
                 << hold.cookie);
        break;
    case Service::PowerManagement:
    case Service::None:
        bus.send(QDBusMessage::createMethodCall(kPowerName, kPowerPath, kPowerInterface,
                                                QStringLiteral("UnInhibit"))
                 << hold.cookie);
        break;
    }
}
