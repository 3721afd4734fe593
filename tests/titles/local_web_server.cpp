// SPDX-License-Identifier: GPL-3.0-or-later
#include "titles/local_web_server.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

namespace {

QByteArray reasonOf(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 307:
        return "Temporary Redirect";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

} // namespace

LocalWebServer::LocalWebServer() {
    server_.listen(QHostAddress::LocalHost, 0);
    clock_.start();
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
        }
    });
}

QUrl LocalWebServer::url() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()));
}

void LocalWebServer::answer(const QByteArray& pathPrefix, std::vector<Reply> replies) {
    replies_[pathPrefix] = std::move(replies);
    served_[pathPrefix] = 0;
}

std::vector<LocalWebServer::Request> LocalWebServer::requestsTo(const QByteArray& prefix) const {
    std::vector<Request> found;
    for (const Request& request : requests_) {
        if (request.target.startsWith(prefix)) {
            found.push_back(request);
        }
    }
    return found;
}

LocalWebServer::Reply LocalWebServer::json(const QByteArray& body, int status) {
    Reply reply;
    reply.status = status;
    reply.body = body;
    reply.headers.push_back({"Content-Type", "application/json; charset=utf-8"});
    return reply;
}

LocalWebServer::Reply LocalWebServer::redirect(const QByteArray& location, int status) {
    Reply reply;
    reply.status = status;
    reply.headers.push_back({"Location", location});
    return reply;
}

LocalWebServer::Reply LocalWebServer::replyFor(const QByteArray& path) {
    const QByteArray* best = nullptr;
    for (const auto& [prefix, replies] : replies_) {
        if (path.startsWith(prefix) && !replies.empty() &&
            (best == nullptr || prefix.size() > best->size())) {
            best = &prefix;
        }
    }
    if (best == nullptr) {
        return json(R"({"error":"Not Found"})", 404);
    }
    const std::vector<Reply>& replies = replies_[*best];
    std::size_t& next = served_[*best];
    const Reply reply = replies[std::min(next, replies.size() - 1)];
    ++next;
    return reply;
}

void LocalWebServer::serve(QTcpSocket* socket) {
    // A GET has no body: the request is complete at its blank line.
    QByteArray head = socket->property("head").toByteArray() + socket->readAll();
    socket->setProperty("head", head);
    if (!head.contains("\r\n\r\n") || socket->property("answered").toBool()) {
        return;
    }
    socket->setProperty("answered", true);
    const QList<QByteArray> lines = head.left(head.indexOf("\r\n\r\n")).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    Request request{requestLine.value(1), {}, clock_.elapsed()};
    for (const QByteArray& line : lines) {
        if (line.toLower().startsWith("user-agent:")) {
            request.userAgent = line.mid(line.indexOf(':') + 1).trimmed();
        }
    }
    requests_.push_back(request);
    const QByteArray path = request.target.left(
        request.target.indexOf('?') < 0 ? request.target.size() : request.target.indexOf('?'));
    const Reply reply = replyFor(path);
    QByteArray out =
        "HTTP/1.1 " + QByteArray::number(reply.status) + " " + reasonOf(reply.status) + "\r\n";
    for (const auto& [name, value] : reply.headers) {
        out += name + ": " + value + "\r\n";
    }
    out += "Content-Length: " + QByteArray::number(reply.body.size()) +
           "\r\nConnection: close\r\n\r\n";
    switch (reply.manner) {
    case Reply::Manner::Silent:
        return; // the connection stays open and nothing comes
    case Reply::Manner::Hangup:
        socket->abort();
        return;
    case Reply::Manner::Trickle: {
        // The head, then a byte of the body every 50 ms: never silent, never done in time.
        socket->write(out);
        auto* drip = new QTimer(socket);
        connect(drip, &QTimer::timeout, socket,
                [socket, body = reply.body, at = qsizetype{0}]() mutable {
                    if (at < body.size()) {
                        socket->write(body.mid(at++, 1));
                    }
                });
        drip->start(50);
        return;
    }
    case Reply::Manner::CutShort:
        socket->write(out + reply.body.left(reply.body.size() / 2));
        socket->disconnectFromHost();
        return;
    case Reply::Manner::Whole:
        socket->write(out + reply.body);
        socket->disconnectFromHost();
        return;
    }
}
