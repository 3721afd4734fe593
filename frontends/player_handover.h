// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One player per session. The first start of the program owns the name org.tonalia.Tonalia on
// the session bus and serves one method there; a later start that finds the name taken hands
// what its command line named to that player and ends, so the desktop's "open with" and a
// second click on the menu entry reach the window already on the screen.
//
// The interface (object /org/tonalia/Tonalia, interface org.tonalia.Tonalia):
//   Open(s disc, s file, s activationToken)
// disc: a drive or disc image to play as the disc, file: a media file for file mode, both as
// file:// URLs (a name's bytes percent-encoded, so one that is not UTF-8 crosses intact) and at
// most one of them set (neither: the player only comes to the front);
// activationToken: the desktop's token for bringing a window to the front (Wayland's
// XDG_ACTIVATION_TOKEN), or empty. The call returns at once; the player opens what it was given
// after answering, so the later start never waits for a disc.

#include <QByteArray>
#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// What a later start hands over.
struct HandedOver {
    QString disc;
    QString file;
    QString activationToken;
};

class HandoverService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.tonalia.Tonalia")

public:
    // Tries to own the name on bus (which must be connected). Requests that come before a
    // handler is set wait for it; of several, the newest.
    explicit HandoverService(const QDBusConnection& bus);
    ~HandoverService() override;

    // True when this program owns the name: it is the player later starts hand over to.
    bool ownsName() const { return owner_; }
    // Runs on the event loop for every request from now on (and for one that waited).
    void setHandler(std::function<void(const HandedOver&)> handler);

    static QString busName();
    static QString objectPath();

public Q_SLOTS:
    Q_SCRIPTABLE void Open(const QString& disc, const QString& file,
                           const QString& activationToken);

private:
    QDBusConnection bus_;
    bool owner_ = false;
    std::function<void(const HandedOver&)> handler_;
    std::optional<HandedOver> waiting_;
};

// What became of a request a later start handed over.
enum class Handover {
    Taken,    // the running player took it
    NoPlayer, // nobody owns the name (the player has just gone): nothing was handed over
    NoAnswer, // the player did not answer in time; the request waits in its queue, and the
              // player carries it out once it answers again
};

// How long a later start waits for the running player's answer.
constexpr int kHandoverAnswerMs = 10000;

// Hands request to the player that owns the name on bus and waits up to timeoutMs for its
// answer.
Handover handOverToRunningPlayer(const QDBusConnection& bus, const HandedOver& request,
                                 int timeoutMs = kHandoverAnswerMs);

// What a request names for the running player to open: the disc's name (when set) or the
// file's, as bytes, from its absolute file:// URL.
struct HandedOverName {
    QByteArray fileName; // empty: nothing to open, the player only comes to the front
    bool disc = false;
    QString refusal; // set: the request names nothing the player can open, said in words
};
HandedOverName nameHandedOver(const HandedOver& request);
