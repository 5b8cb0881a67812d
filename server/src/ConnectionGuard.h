#pragma once

#include "RequestFraming.h"
#include "server/StandInServer.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <map>

namespace server {

// The listening socket in front of the HTTP layer, which takes every connection it
// accepts and reads every byte it is sent. The guard holds each connection to the
// limits first: a client past its number of connections is answered 429 and never
// reaches the HTTP layer; a request whose body is over the limit is answered 413 (from
// its announced length, before the body is read; a chunked one once past the limit),
// a head that can't be framed 400, and the connection closed; a connection that sends
// no complete request within the time-out is closed. One log line names each refusal,
// never what the request carried.
//
// It sees the bytes before the HTTP layer reads them: its handler of a socket's data
// is connected first, and peeks at what has arrived since the last read.
class ConnectionGuard : public QTcpServer {
public:
    explicit ConnectionGuard(ConnectionLimits limits, QObject* parent = nullptr);

    // Connections held now, for tests.
    int openConnections() const { return static_cast<int>(connections_.size()); }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    using TimePoint = std::chrono::steady_clock::time_point;
    struct Connection {
        QPointer<QTcpSocket> socket;
        QString client;
        RequestFraming framing;
        TimePoint deadline;
    };

    void onData(QTcpSocket* socket);
    // Answers `statusLine` and closes; the HTTP layer hears no more of the socket.
    void refuse(QTcpSocket* socket, const QByteArray& statusLine);
    void forget(QTcpSocket* socket);
    // Closes the connections past their deadline and forgets the ones gone.
    void sweep();
    TimePoint deadlineFromNow() const { return limits_.clock() + limits_.requestTimeout; }

    ConnectionLimits limits_;
    std::map<QTcpSocket*, Connection> connections_;
    QHash<QString, int> perClient_;
    QSet<QString> refusedClients_;  // told once until they are under the bound again
    QTimer sweepTimer_;
};

}  // namespace server
