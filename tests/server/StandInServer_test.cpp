// The envelope around every action: routes, decoding of the query, refusals and the
// server going down and up again.

#include "harness/ServerFixture.h"

namespace server_test {
namespace {

class ProtocolTest : public ServerFixture {
protected:
    void SetUp() override
    {
        ServerFixture::SetUp();
        startServer();
    }
};

TEST_F(ProtocolTest, ConnectivityTestAnswersGetAndPost)
{
    EXPECT_EQ(get(QStringLiteral("testConnection.php")).status, 200);
    EXPECT_EQ(postTo(QStringLiteral("testConnection.php")).status, 200);
}

TEST_F(ProtocolTest, AddressesOutsideTheProtocolAreNotFound)
{
    EXPECT_EQ(get(QStringLiteral("index.php")).status, 404);
    EXPECT_EQ(get(QString()).status, 404);  // actions are POSTs only
}

TEST_F(ProtocolTest, UnknownOrMissingActionIsTheErrorFormNamingIt)
{
    const Json unknown = postAction(QStringLiteral("vente_frobnicate"), kRepToken, "0").json();
    EXPECT_EQ(unknown["type"], "error");
    EXPECT_EQ(unknown["success"], false);
    EXPECT_NE(unknown["message"].get<std::string>().find("vente_frobnicate"), std::string::npos);
    EXPECT_FALSE(unknown.contains("response"));

    const Json missing = post("as=tolvane&user_token=&hash=0").json();
    EXPECT_EQ(missing["success"], false);
    EXPECT_FALSE(missing.contains("response"));
}

// Decoded as a web server decodes a form: a raw "+" is a space, "%2B" a plus sign,
// and encoded delimiters stay inside the value. The unknown action's message shows
// what the server decoded.
TEST_F(ProtocolTest, QueryValuesAreFormDecoded)
{
    const struct {
        const char* encoded;
        std::string decoded;
    } cases[] = {
        {"a%2Bb", "a+b"},
        {"a+b", "a b"},
        {"a%20b", "a b"},
        {"100%25", "100%"},
        {"x%26y%3Dz", "x&y=z"},
        {"hash%23tag", "hash#tag"},
        {"%C3%A9t%C3%A9", "\xC3\xA9t\xC3\xA9"},
    };
    for (const auto& c : cases) {
        const Json reply = post(QByteArray("action=") + c.encoded + "&user_token=&hash=0").json();
        EXPECT_EQ(reply["message"], "unknown action: " + c.decoded) << c.encoded;
    }
}

// Form encoders write spaces as "+": the JSON of `data` comes through whole.
TEST_F(ProtocolTest, FormBodyWithPlusForSpacesIsRead)
{
    const QString action = QStringLiteral("user_access");
    const QByteArray hash = requestHash(server::Edition::Tolvane, action, QString(),
                                        editionDigest(server::Edition::Tolvane, kRepCode.toUtf8()));
    const QByteArray body = "data=%7B%22access_token%22%3A+%22" + kRepCode.toUtf8() + "%22%7D";
    const Json reply = post("action=" + action.toUtf8() + "&user_token=&hash=" + hash, body).json();
    EXPECT_EQ(reply.value("success", false), true) << reply.dump();
}

TEST_F(ProtocolTest, DataFieldThatIsNotJsonIsRefused)
{
    const Json reply = post("action=user_access&user_token=&hash=0", "data=%7Bnot%20json").json();
    EXPECT_EQ(reply["type"], "error");
    EXPECT_FALSE(reply.contains("response"));
}

TEST_F(ProtocolTest, StoppedServerIsUnreachableUntilStartedAgainOnTheSamePort)
{
    const quint16 port = server_->port();
    ASSERT_EQ(get(QStringLiteral("testConnection.php")).status, 200);  // leaves a kept-alive connection

    server_->stop();
    EXPECT_FALSE(server_->isRunning());
    EXPECT_FALSE(get(QStringLiteral("testConnection.php")).reached);

    EXPECT_EQ(server_->start(), port);
    EXPECT_EQ(get(QStringLiteral("testConnection.php")).status, 200);
    EXPECT_EQ(signIn(kRepCode).json()["success"], true);  // the data survived
}

}  // namespace
}  // namespace server_test
