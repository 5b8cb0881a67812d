#include "runtime/net/UrlLoader.h"

#include "runtime/core/Log.h"
#include "runtime/events/EventTypes.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace rt {
namespace {

// One manager for the whole app, so connections are pooled. It is a child of the
// application object and goes with it; a later application object gets a new one.
QNetworkAccessManager* network()
{
    static QPointer<QNetworkAccessManager> manager;
    if (!manager && QCoreApplication::instance())
        manager = new QNetworkAccessManager(QCoreApplication::instance());
    return manager;
}

std::string failureReason(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError: return "connection refused";
    case QNetworkReply::RemoteHostClosedError: return "connection closed by the server";
    case QNetworkReply::HostNotFoundError: return "host not found";
    // close() disconnects a reply before aborting it, so a cancel seen here can only
    // come from the transfer time-out.
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError: return "timed out";
    case QNetworkReply::SslHandshakeFailedError: return "secure connection failed";
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError: return "network unavailable";
    default: return "network error " + std::to_string(static_cast<int>(error));
    }
}

// Loads begun and not yet ended, across every loader.
int loadsBegunNotEnded = 0;

void stopReply(QPointer<QNetworkReply>& reply)
{
    if (!reply)
        return;
    QNetworkReply* r = reply;
    reply = nullptr;
    // Our connection goes before abort(), which would emit finished() at once.
    QObject::disconnect(r, &QNetworkReply::finished, r, nullptr);
    r->abort();
    r->deleteLater();
}

}  // namespace

struct UrlLoader::Impl {
    QPointer<QNetworkReply> reply;
    std::string data;
    int status = 0;
    bool loading = false;
    // Bumped by every load and close; a queued completion of an older load sees a
    // different value and is dropped.
    std::uint64_t serial = 0;
};

UrlLoader::UrlLoader() : impl_(std::make_unique<Impl>()) {}

UrlLoader::~UrlLoader() { close(); }

void UrlLoader::load(const UrlRequest& request)
{
    close();
    impl_->data.clear();
    impl_->status = 0;
    setLoading(true);
    start(request);
}

void UrlLoader::close()
{
    ++impl_->serial;
    setLoading(false);
    stopReply(impl_->reply);
}

const std::string& UrlLoader::data() const { return impl_->data; }

int UrlLoader::status() const { return impl_->status; }

bool UrlLoader::loading() const { return impl_->loading; }

int UrlLoader::loadsUnderWay() { return loadsBegunNotEnded; }

void UrlLoader::setLoading(bool loading)
{
    if (impl_->loading != loading)
        loadsBegunNotEnded += loading ? 1 : -1;
    impl_->loading = loading;
}

void UrlLoader::start(const UrlRequest& request)
{
    QNetworkAccessManager* manager = network();
    if (!manager) {
        log::error("UrlLoader::load", "no application event loop; nothing is loaded");
        setLoading(false);
        return;
    }
    // Completions always run from the event loop, queued behind the call that
    // started them, and only while the loader lives and this load is current.
    auto current = [this, self = life(), serial = impl_->serial] { return !self.expired() && impl_->serial == serial; };

    const QUrl url(QString::fromStdString(request.url));
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != "http" && scheme != "https")) {
        QTimer::singleShot(0, manager, [this, current] {
            if (current())
                fail("unsupported address");
        });
        return;
    }

    QNetworkRequest qrequest(url);
    for (const auto& [name, value] : request.headers)
        qrequest.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    if (request.timeoutSeconds > 0)
        qrequest.setTransferTimeout(std::max(1, static_cast<int>(std::lround(request.timeoutSeconds * 1000))));

    QNetworkReply* reply = nullptr;
    if (request.method == UrlRequest::Method::Post) {
        qrequest.setHeader(QNetworkRequest::ContentTypeHeader, QString::fromStdString(request.contentType));
        reply = manager->post(qrequest, QByteArray::fromStdString(request.body));
    } else {
        reply = manager->get(qrequest);
    }
    impl_->reply = reply;

    // A body past the limit stops the transfer as soon as its size shows, in the header
    // or as it arrives, so that no more of it is buffered; the failure is reported from
    // the event loop like every outcome.
    const auto limit = static_cast<qint64>(
        std::min<std::size_t>(request.maxBodyBytes, static_cast<std::size_t>(std::numeric_limits<qint64>::max())));
    auto stopWhenOver = [this, current, manager, limit](qint64 size) {
        if (!current() || size <= limit || !impl_->reply)
            return;
        stopReply(impl_->reply);
        QTimer::singleShot(0, manager, [this, current] {
            if (current())
                fail("reply too large");
        });
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, stopWhenOver] {
        bool known = false;
        const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        if (known)
            stopWhenOver(length);
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [stopWhenOver](qint64 received, qint64) { stopWhenOver(received); });

    QObject::connect(
        reply, &QNetworkReply::finished, reply,
        [this, current] {
            if (current())
                finish();
        },
        Qt::QueuedConnection);
}

void UrlLoader::finish()
{
    QNetworkReply* reply = impl_->reply;
    impl_->reply = nullptr;
    setLoading(false);
    if (!reply)
        return;  // the application (and with it the manager) has gone
    reply->deleteLater();

    const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    impl_->data = reply->readAll().toStdString();
    impl_->status = statusAttribute.isValid() ? statusAttribute.toInt() : 0;
    const QNetworkReply::NetworkError error = reply->error();

    const LifeRef self = life();
    const std::uint64_t serial = impl_->serial;
    if (statusAttribute.isValid()) {
        HttpStatusEvent statusEvent(events::HTTP_STATUS, impl_->status);
        dispatchEvent(statusEvent);
        if (self.expired() || impl_->serial != serial)
            return;  // a listener closed, reloaded or destroyed the loader
    }
    const bool success = impl_->status >= 200 && impl_->status < 300;
    if (success && error == QNetworkReply::NoError) {
        Event complete(events::COMPLETE);
        dispatchEvent(complete);
    } else if (statusAttribute.isValid() && !success) {
        fail("HTTP status " + std::to_string(impl_->status));
    } else {
        fail(failureReason(error));
    }
}

void UrlLoader::fail(const std::string& reason)
{
    setLoading(false);
    log::debug("UrlLoader", "load failed: " + reason);
    ErrorEvent event(events::IO_ERROR, reason);
    dispatchEvent(event);
}

}  // namespace rt
