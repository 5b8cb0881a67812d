#include "ConnectionGuard.h"

#include <QLoggingCategory>

#include <algorithm>

// The server's own category: its refusals come with its request lines.
Q_LOGGING_CATEGORY(lcConnections, "circle.server")

namespace server {

namespace {

constexpr auto kSweepInterval = std::chrono::milliseconds(1000);

QByteArray closingAnswer(const QByteArray& statusLine)
{
    return "HTTP/1.1 " + statusLine + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

}  // namespace

ConnectionGuard::ConnectionGuard(ConnectionLimits limits, QObject* parent) : QTcpServer(parent), limits_(std::move(limits))
{
    sweepTimer_.setInterval(std::min<std::chrono::milliseconds>(kSweepInterval, limits_.requestTimeout));
    QObject::connect(&sweepTimer_, &QTimer::timeout, this, [this] { sweep(); });
    sweepTimer_.start();
}

void ConnectionGuard::incomingConnection(qintptr descriptor)
{
    sweep();  // a connection that came too late to send its request gives its place up
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    const QString client = socket->peerAddress().toString();
    if (perClient_.value(client) >= limits_.maxConnectionsPerClient) {
        if (!refusedClients_.contains(client)) {
            refusedClients_.insert(client);
            qCWarning(lcConnections).noquote() << "connection refused: a client holds" << limits_.maxConnectionsPerClient
                                               << "connections already";
        }
        QObject::connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
        socket->write(closingAnswer("429 Too Many Requests"));
        socket->disconnectFromHost();
        return;
    }
    ++perClient_[client];
    connections_.emplace(socket, Connection{socket, client, RequestFraming(limits_.maxBodyBytes), deadlineFromNow()});
    // Before the HTTP layer's own handler, which is connected once the socket is handed on.
    QObject::connect(socket, &QIODevice::readyRead, this, [this, socket] { onData(socket); });
    QObject::connect(socket, &QAbstractSocket::disconnected, this, [this, socket] { forget(socket); });
    QObject::connect(socket, &QObject::destroyed, this, [this, socket] { forget(socket); });
    addPendingConnection(socket);
}

void ConnectionGuard::onData(QTcpSocket* socket)
{
    const auto found = connections_.find(socket);
    if (found == connections_.end())
        return;
    Connection& connection = found->second;
    // The HTTP layer reads all it is given, so what is available now is new.
    const RequestFraming::Step step = connection.framing.feed(socket->peek(socket->bytesAvailable()));
    if (step.completed > 0)
        connection.deadline = deadlineFromNow();
    switch (step.verdict) {
    case RequestFraming::Verdict::Reading:
        return;
    case RequestFraming::Verdict::TooLarge:
        qCWarning(lcConnections).noquote() << "request refused: a body of" << connection.framing.announcedLength()
                                           << "bytes is over the limit of" << limits_.maxBodyBytes;
        refuse(socket, "413 Payload Too Large");
        return;
    case RequestFraming::Verdict::CutOff:
        qCWarning(lcConnections).noquote() << "request cut off: its chunked body went past the limit of"
                                           << limits_.maxBodyBytes << "bytes";
        refuse(socket, "413 Payload Too Large");
        return;
    case RequestFraming::Verdict::Malformed:
        qCWarning(lcConnections) << "request refused: its head or a chunk line can't be read";
        refuse(socket, "400 Bad Request");
        return;
    }
}

void ConnectionGuard::refuse(QTcpSocket* socket, const QByteArray& statusLine)
{
    // The HTTP layer neither reads nor answers this socket any more; its handling of
    // the disconnection still frees what it holds.
    QObject::disconnect(socket, &QIODevice::readyRead, nullptr, nullptr);
    socket->write(closingAnswer(statusLine));
    socket->disconnectFromHost();
}

void ConnectionGuard::forget(QTcpSocket* socket)
{
    const auto found = connections_.find(socket);
    if (found == connections_.end())
        return;
    const QString client = found->second.client;
    connections_.erase(found);
    if (--perClient_[client] <= 0)
        perClient_.remove(client);
    if (perClient_.value(client) < limits_.maxConnectionsPerClient)
        refusedClients_.remove(client);
}

void ConnectionGuard::sweep()
{
    const TimePoint now = limits_.clock();
    std::vector<QTcpSocket*> gone, late;
    for (auto& [key, connection] : connections_) {
        if (!connection.socket)
            gone.push_back(key);
        else if (connection.socket->bytesToWrite() > 0)
            connection.deadline = deadlineFromNow();  // still answering: not the client's delay
        else if (now >= connection.deadline)
            late.push_back(key);
    }
    for (QTcpSocket* key : gone)
        forget(key);
    if (!late.empty())
        qCWarning(lcConnections).noquote() << "closed" << late.size()
                                           << "connection(s) that sent no complete request in time";
    for (QTcpSocket* socket : late) {
        forget(socket);
        socket->abort();        // the HTTP layer frees its side on the disconnection,
        socket->deleteLater();  // and this frees the socket if the layer had let go of it
    }
}

}  // namespace server
