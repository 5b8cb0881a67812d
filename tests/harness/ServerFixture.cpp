#include "harness/ServerFixture.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace server_test {

namespace {

constexpr int kReplyTimeoutMs = 5000;

// Keys and values are encoded before they are joined, so an "&" or "=" inside a value cannot split
// a pair: the value "x&y" under key "a" gives "a=x%26y".
QByteArray encodedFields(const Fields& fields)
{
    QByteArrayList pairs;
    for (const auto& [key, value] : fields)
        pairs.append(QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value));
    return pairs.join('&');
}

}  // namespace

QByteArray hexDigest(QCryptographicHash::Algorithm algorithm, const QByteArray& text)
{
    return QCryptographicHash::hash(text, algorithm).toHex();
}

// Tolvane gets 64 hex digits of SHA-256, any other edition 40 of SHA-1.
QByteArray editionDigest(server::Edition edition, const QByteArray& text)
{
    return hexDigest(edition == server::Edition::Tolvane ? QCryptographicHash::Sha256 : QCryptographicHash::Sha1,
                     text);
}

// The three parts are joined in this order with no separator, and an empty user token adds
// nothing. Neither the parameters nor the body enter the hash.
QByteArray requestHash(server::Edition edition, const QString& action, const QString& userToken,
                       const QByteArray& signingValue)
{
    return editionDigest(edition, action.toUtf8() + userToken.toUtf8() + signingValue);
}

void ServerFixture::SetUpTestSuite()
{
    // Qt allows one application object per process, so later suites reuse the first.
    if (QCoreApplication::instance() == nullptr) {
        // Lives until the process ends: Qt objects of every test need it.
        static int argc = 1;
        static char name[] = "circle_server_tests";
        // Static like the two above, because Qt goes on using `argc` and `argv` after the
        // constructor returns.
        static char* argv[] = {name, nullptr};
        new QCoreApplication(argc, argv);
    }
    QLoggingCategory::setFilterRules(kTestLogRules);
}

void ServerFixture::SetUp()
{
    ASSERT_TRUE(dataDirectory_.isValid());
    // A new manager for each test carries no cookies or open connections over from the last one.
    network_ = std::make_unique<QNetworkAccessManager>();
}

void ServerFixture::startServer(server::Edition edition, bool resetData)
{
    edition_ = edition;
    server_.reset();  // lets go of the data before another server opens it
    server_ = std::make_unique<server::StandInServer>(server::StandInServerOptions{
        .dataDirectory = dataDirectory_.path(), .port = 0, .edition = edition, .resetData = resetData});
    // Port 0 in the options lets the system choose a free port, while 0 returned from `start`
    // means failure. The assertion leaves only this method, so the calling test goes on after it.
    ASSERT_NE(server_->start(), 0) << server_->errorString().toStdString();
}

HttpReply ServerFixture::get(const QString& path)
{
    return send(network_->get(QNetworkRequest(server_->rootUrl().resolved(QUrl(path)))));
}

HttpReply ServerFixture::postTo(const QString& path)
{
    QNetworkRequest request(server_->rootUrl().resolved(QUrl(path)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/plain"));
    return send(network_->post(request, QByteArray()));
}

// Expects a query that is already percent-encoded. Strict mode takes it as written, where the
// tolerant default would mend stray percent signs.
HttpReply ServerFixture::post(const QByteArray& encodedQuery, const QByteArray& body)
{
    QUrl url = server_->rootUrl();
    url.setQuery(QString::fromLatin1(encodedQuery), QUrl::StrictMode);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    return send(network_->post(request, body));
}

QByteArray ServerFixture::actionQuery(const QString& action, const QString& userToken, const QByteArray& hash,
                                      const Fields& params, const QString& labelsChecksum) const
{
    Fields query{{QStringLiteral("as"), server::editionName(edition_)},
                 {QStringLiteral("v"), QStringLiteral("1.0.0")},
                 {QStringLiteral("mode"), QStringLiteral("get")},
                 {QStringLiteral("action"), action},
                 {QStringLiteral("user_token"), userToken},
                 {QStringLiteral("group_token"), QStringLiteral("null")}};
    // Appends without looking for duplicates: a parameter named like one of the fixed fields is
    // sent as a second pair and does not replace the first.
    query += params;
    query += Fields{{QStringLiteral("hash"), QString::fromLatin1(hash)}, {QStringLiteral("lcs"), labelsChecksum}};
    return encodedFields(query);
}

// Takes the hash from the caller, so a test can also send one that does not match. Null `data`
// gives an empty body; otherwise the JSON becomes one form field, so {"a":1} is sent as
// "data=%7B%22a%22%3A1%7D".
HttpReply ServerFixture::postAction(const QString& action, const QString& userToken, const QByteArray& hash,
                                    const Fields& params, const Json& data, const QString& labelsChecksum)
{
    const QByteArray body =
        data.is_null() ? QByteArray() : encodedFields({{QStringLiteral("data"), QString::fromStdString(data.dump())}});
    return post(actionQuery(action, userToken, hash, params, labelsChecksum), body);
}

HttpReply ServerFixture::postUpload(const QString& action, const QString& userToken, const QByteArray& signingValue,
                                    const Fields& params, const QByteArray& bytes)
{
    QUrl url = server_->rootUrl();
    url.setQuery(QString::fromLatin1(actionQuery(action, userToken, requestHash(edition_, action, userToken, signingValue),
                                                 params, QStringLiteral("..."))),
                 QUrl::StrictMode);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/octet-stream"));
    return send(network_->post(request, bytes));
}

HttpReply ServerFixture::postSignedIn(const QString& action, const QString& userToken, const QByteArray& signingValue,
                                      const Fields& params)
{
    return postAction(action, userToken, requestHash(edition_, action, userToken, signingValue), params);
}

// No user token exists yet, so the hash is made with an empty one and the digest of the code as
// signing value. A given `hash` replaces it. Tolvane carries the code in the body's JSON, the
// other editions in the query.
HttpReply ServerFixture::signIn(const QString& code, const std::optional<QByteArray>& hash)
{
    const QString action = QStringLiteral("user_access");
    const QByteArray signature =
        hash.value_or(requestHash(edition_, action, QString(), editionDigest(edition_, code.toUtf8())));
    if (edition_ == server::Edition::Tolvane)
        return postAction(action, QString(), signature, {}, Json{{"access_token", code.toStdString()}});
    return postAction(action, QString(), signature, {{QStringLiteral("access_token"), code}});
}

HttpReply ServerFixture::send(QNetworkReply* reply)
{
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    timeout.start(kReplyTimeoutMs);
    // A reply that has already finished will not signal again, and the loop would then run until
    // the timeout.
    if (!reply->isFinished())
        loop.exec();

    HttpReply result;
    if (!reply->isFinished())
        reply->abort();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Only an HTTP response sets the status: a 404 counts as reached, while a refused connection
    // leaves `reached` false and `status` 0.
    result.reached = status.isValid();
    result.status = status.toInt();
    result.body = reply->readAll();
    reply->deleteLater();
    return result;
}

}  // namespace server_test
