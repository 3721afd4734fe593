// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps the machine from suspending while the player plays, as the desktop offers it: through the
// desktop portal (org.freedesktop.portal.Inhibit), else GNOME's session manager, else the
// freedesktop PowerManagement service, tried in that order until one answers. Only suspending is
// held off; the screen still dims and locks. Every call on the bus is asynchronous, so the
// user-interface thread never waits for the desktop. Without a bus it does nothing; when no
// service answers it says so once on stderr and the player plays as before.

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <optional>

class QDBusMessage;
class QDBusPendingCallWatcher;

class SleepInhibitor : public QObject {
public:
    // Which of the desktop's services holds the inhibition.
    enum class Service { None, Portal, GnomeSession, PowerManagement };

    explicit SleepInhibitor(const QDBusConnection& bus, QObject* parent = nullptr);
    // Releases what it holds.
    ~SleepInhibitor() override;
    SleepInhibitor(const SleepInhibitor&) = delete;
    SleepInhibitor& operator=(const SleepInhibitor&) = delete;

    // Whether the player plays now; told as often as it likes, it asks or releases only on a
    // change.
    void setPlaying(bool playing);

    // The service that holds the inhibition now; None while asking or when none is held.
    Service holder() const { return state_ == State::Held ? service_ : Service::None; }
    // Whether every service was asked and none answered, so none is asked again.
    bool gaveUp() const { return state_ == State::Unavailable; }

private:
    enum class State { Idle, Asking, Held, Unavailable };

    void reconcile();
    void ask(Service service);
    void answered(QDBusPendingCallWatcher* call);
    void release();
    // What an answer holds: the portal's request handle or a cookie.
    struct Hold {
        QString requestHandle;
        uint cookie = 0;
    };
    static std::optional<Hold> holdIn(const QDBusMessage& reply, Service service);
    static void release(const QDBusConnection& bus, Service service, const Hold& hold);

    QDBusConnection bus_;
    State state_ = State::Idle;
    bool playing_ = false;
    // The service asked or holding; the first one asked is the last that answered.
    Service service_ = Service::Portal;
    Service firstToAsk_ = Service::Portal;
    Hold hold_;
    QDBusPendingCallWatcher* asking_ = nullptr;
};
