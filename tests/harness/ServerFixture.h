#pragma once

#include "server/StandInServer.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QList>
#include <QNetworkAccessManager>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <ostream>
#include <utility>

class QNetworkReply;

namespace server {
// Names the edition in the names of parameterised tests' failures.
inline void PrintTo(Edition edition, std::ostream* out)
{
    *out << editionName(edition).toStdString();
}
}  // namespace server

namespace server_test {

using Json = nlohmann::json;
using Fields = QList<std::pair<QString, QString>>;

// The logging rules of every test: the server's request lines stay quiet.
inline const QString kTestLogRules = QStringLiteral("circle.server.info=false");

// Demo members the tests sign in as (server/data/demo.sql).
inline const QString kRepCode = QStringLiteral("DemoRep00001");    // u-dc-julie, no strong hash
inline const QString kRepToken = QStringLiteral("u-dc-julie");
inline const QString kLeadCode = QStringLiteral("DemoLead0001");   // u-tl-thomas, strong hash
inline const QString kLeadToken = QStringLiteral("u-tl-thomas");
inline const QByteArray kLeadStrongHash =
    QByteArrayLiteral("630e70a4a274a5db60800b4ab18e3a06ce8ef61781b60aad51df21d2d3f9f44b");

struct HttpReply {
    bool reached = false;  // false: the connection failed or timed out
    int status = 0;
    QByteArray body;

    Json json() const { return Json::parse(body.toStdString(), nullptr, false); }
};

// The app's signing recipe, written out here apart from the server's own code.
QByteArray hexDigest(QCryptographicHash::Algorithm algorithm, const QByteArray& text);
QByteArray editionDigest(server::Edition edition, const QByteArray& text);
QByteArray requestHash(server::Edition edition, const QString& action, const QString& userToken,
                       const QByteArray& signingValue);

// A stand-in server on a free port over a fresh data folder, and an HTTP client on
// the same event loop.
class ServerFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;

    void startServer(server::Edition edition = server::Edition::Tolvane, bool resetData = false);
    QString dataDirectory() const { return dataDirectory_.path(); }

    HttpReply get(const QString& path);
    // POST without body to an address under the root.
    HttpReply postTo(const QString& path);
    // POST to the root address with an already encoded query and a form body.
    HttpReply post(const QByteArray& encodedQuery, const QByteArray& body = {});

    // A request as the app sends it: the envelope keys in order, `params` after the
    // group token, every key and value percent-encoded, `data` as the body's field.
    HttpReply postAction(const QString& action, const QString& userToken, const QByteArray& hash,
                         const Fields& params = {}, const Json& data = nullptr,
                         const QString& labelsChecksum = QStringLiteral("..."));

    // An action of a signed-in member, signed the way the app signs it with the
    // member's signing value (strong hash, or the SHA-1 digest of the access code).
    HttpReply postSignedIn(const QString& action, const QString& userToken, const QByteArray& signingValue,
                           const Fields& params = {});

    // A signed-in member's upload: the envelope as postSignedIn's, `bytes` as the body
    // with the content type "application/octet-stream".
    HttpReply postUpload(const QString& action, const QString& userToken, const QByteArray& signingValue,
                         const Fields& params, const QByteArray& bytes);

    // user_access with the code placed where the running edition puts it, signed the
    // way the app signs it unless `hash` is given.
    HttpReply signIn(const QString& code, const std::optional<QByteArray>& hash = std::nullopt);

    std::unique_ptr<server::StandInServer> server_;

private:
    HttpReply send(QNetworkReply* reply);
    QByteArray actionQuery(const QString& action, const QString& userToken, const QByteArray& hash,
                           const Fields& params, const QString& labelsChecksum) const;

    QTemporaryDir dataDirectory_;
    std::unique_ptr<QNetworkAccessManager> network_;
    server::Edition edition_ = server::Edition::Tolvane;
};

}  // namespace server_test
