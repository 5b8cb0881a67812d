// What the server logs while every logging category is switched on: the actions
// asked for, never a request's address with its tokens, signature, access code or e-mail address.

#include "harness/ServerFixture.h"

#include <QLoggingCategory>
#include <QStringList>
#include <QtGlobal>

#include <mutex>

namespace server_test {
namespace {

using server::Edition;

class RequestLogTest : public ServerFixture, public ::testing::WithParamInterface<Edition> {
protected:
    void SetUp() override
    {
        ServerFixture::SetUp();
        logged().clear();
        // The HTTP layer's own categories are named too: the server silences them anyway.
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true\n*.info=true\nqt.httpserver*=true"));
        previousHandler_ = qInstallMessageHandler(&RequestLogTest::capture);
    }
    void TearDown() override
    {
        qInstallMessageHandler(previousHandler_);
        QLoggingCategory::setFilterRules(kTestLogRules);
        ServerFixture::TearDown();
    }

    // Read once the requests are answered; written from whichever thread logs.
    static QStringList& logged()
    {
        static QStringList lines;
        return lines;
    }

private:
    static void capture(QtMsgType, const QMessageLogContext& context, const QString& message)
    {
        static std::mutex guard;
        const std::lock_guard lock(guard);
        logged().append(QString::fromLatin1(context.category ? context.category : "") + QStringLiteral(": ") + message);
    }

    QtMessageHandler previousHandler_ = nullptr;
};

TEST_P(RequestLogTest, NoTokenSignatureOrAddressIsLogged)
{
    const Edition edition = GetParam();
    startServer(edition);
    const QString action = QStringLiteral("user_infos");
    const QByteArray signInHash = requestHash(edition, QStringLiteral("user_access"), QString(),
                                              editionDigest(edition, kRepCode.toUtf8()));
    const QByteArray infosHash = requestHash(edition, action, kLeadToken, kLeadStrongHash);
    ASSERT_EQ(signIn(kRepCode).json().value("success", false), true);
    ASSERT_EQ(postAction(action, kLeadToken, infosHash, {{QStringLiteral("user_infos_token"), kRepToken}})
                  .json()
                  .value("success", false),
              true);

    const QString email = QStringLiteral("new.person@example.be");
    const QString signin = QStringLiteral("signin_new");
    const Json signup{{"language", "fr"}, {"company", "Boulangerie"}, {"firstname", "Anne"}, {"lastname", "Roy"},
                      {"email", email.toStdString()}};
    ASSERT_EQ(postAction(signin, QString(), requestHash(edition, signin, QString(), hexDigest(QCryptographicHash::Sha1, email.toUtf8())),
                         {{QStringLiteral("email"), email}}, signup)
                  .json()
                  .value("success", false),
              true);

    // The server's own lines came through, so the capture saw what the server logs.
    EXPECT_TRUE(logged().contains(QStringLiteral("circle.server: request user_infos")))
        << logged().join(u'\n').toStdString();
    const QString address = QStringLiteral("127.0.0.1:%1").arg(server_->port());
    for (const QString& secret : {kRepCode, kLeadToken, kRepToken, QString::fromLatin1(kLeadStrongHash),
                                  QString::fromLatin1(signInHash), QString::fromLatin1(infosHash), address, email}) {
        for (const QString& line : logged())
            EXPECT_FALSE(line.contains(secret)) << line.left(200).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, RequestLogTest, ::testing::Values(Edition::Tolvane, Edition::Revivizuze));

}  // namespace
}  // namespace server_test
