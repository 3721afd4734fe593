// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small HTTP/1.1 server on 127.0.0.1 that a test starts, standing in for the MusicBrainz web
// service and the Cover Art Archive: it answers each path with the replies the test queued for
// it (the last one repeats), can stay silent or trickle to exercise time limits, and records
// every request with the time it came.

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPair>
#include <QTcpServer>
#include <QUrl>

#include <map>
#include <vector>

class QTcpSocket;

class LocalWebServer : public QObject {
public:
    struct Reply {
        int status = 200;
        QByteArray body;
        std::vector<std::pair<QByteArray, QByteArray>> headers;
        // Silent: the head never comes; Trickle: a byte of the body every 50 ms; Hangup: the
        // connection dropped at once; CutShort: the head and half the body, then closed.
        enum class Manner { Whole, Silent, Trickle, Hangup, CutShort } manner = Manner::Whole;
    };
    struct Request {
        QByteArray target; // path and query, as sent
        QByteArray userAgent;
        qint64 atMs; // since the server started
    };

    LocalWebServer();
    // http://127.0.0.1:<port>
    QUrl url() const;
    // The replies for requests whose path (without the query) starts with pathPrefix; the
    // longest matching prefix serves. Unknown paths get 404.
    void answer(const QByteArray& pathPrefix, std::vector<Reply> replies);
    const std::vector<Request>& requests() const { return requests_; }
    // Requests whose target starts with prefix.
    std::vector<Request> requestsTo(const QByteArray& prefix) const;

    static Reply json(const QByteArray& body, int status = 200);
    // A redirect with this status to location.
    static Reply redirect(const QByteArray& location, int status = 302);

private:
    void serve(QTcpSocket* socket);
    Reply replyFor(const QByteArray& path);

    QTcpServer server_;
    QElapsedTimer clock_;
    std::map<QByteArray, std::vector<Reply>> replies_;
    std::map<QByteArray, std::size_t> served_;
    std::vector<Request> requests_;
};
