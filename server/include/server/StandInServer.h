#pragma once

#include "server/Edition.h"

#include <QString>
#include <QUrl>
#include <QtGlobal>

#include <memory>

namespace server {

struct StandInServerOptions {
    // Folder of the SQLite data; created with the demo data when it holds none.
    QString dataDirectory;
    // 0 picks a free port at the first start; later starts reuse the port first bound.
    quint16 port = 0;
    Edition edition = Edition::Tolvane;
    // Throw away the stored data and start again from the demo data.
    bool resetData = false;
};

// The app's server, in-process: answers the connectivity test, the labels file and
// the signed actions on 127.0.0.1. It runs on the caller's Qt event loop and never
// blocks it, so tests can drive the app and the server from one thread.
class StandInServer {
public:
    explicit StandInServer(StandInServerOptions options);
    ~StandInServer();

    StandInServer(const StandInServer&) = delete;
    StandInServer& operator=(const StandInServer&) = delete;

    // Opens the data (first call only) and listens. Returns the bound port, or 0 with
    // errorString() telling why. Starting a running server changes nothing.
    quint16 start();

    // Stops listening and drops open connections, as a server that went down would;
    // the data stays open and start() serves it again on the same port. Must not be
    // called from inside a request handler.
    void stop();

    // While false, "testConnection.php" drops its connections unanswered: the app's
    // connectivity test fails while everything else is served (a network that lets
    // the app's first requests through and then fails).
    void setAnswersConnectionTest(bool answers);

    // The next request of `action` is carried out but its reply is lost: it breaks
    // off after its first bytes, as on a network failing after the server acted.
    void loseNextReplyOf(const QString& action);

    bool isRunning() const;
    quint16 port() const;
    // "http://127.0.0.1:PORT/", the root address the app is given.
    QUrl rootUrl() const;
    QString errorString() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace server
