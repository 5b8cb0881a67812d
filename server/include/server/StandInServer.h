#pragma once

#include "server/Edition.h"

#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtGlobal>

#include <chrono>
#include <functional>
#include <memory>

namespace server {

// What one client may ask of the server's connections, so that none can take its
// memory or its file descriptors from the others.
struct ConnectionLimits {
    // The largest request body read, well above any real request (a picture upload
    // is at most 2 MiB). A larger announced length is refused with 413 before the body
    // is read; a chunked body is cut off at the limit.
    qint64 maxBodyBytes = 8 * 1024 * 1024;
    // A connection that sends no complete request within this time after it opened
    // or after its last request ended is closed.
    std::chrono::milliseconds requestTimeout{10'000};
    // Open connections from one address; more are answered 429 and closed.
    int maxConnectionsPerClient = 64;
    // The clock the time-outs read (steady time); tests give their own.
    std::function<std::chrono::steady_clock::time_point()> clock = std::chrono::steady_clock::now;
};

struct StandInServerOptions {
    // Folder of the SQLite data; created with the demo data when it holds none.
    QString dataDirectory;
    // 0 picks a free port at the first start; later starts reuse the port first bound.
    quint16 port = 0;
    Edition edition = Edition::Tolvane;
    // Throw away the stored data and start again from the demo data.
    bool resetData = false;
    ConnectionLimits limits = {};
    // Alerts queued at the start for a demo member, each "TYPE" (for DemoRep00003) or
    // "TYPE:ACCESS_CODE", TYPE one of the twenty alert types.
    QStringList queuedAlerts = {};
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
