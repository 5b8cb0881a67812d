// signin_new: a person without an access code asks for an account with an address the
// server does not know yet.

#include "harness/ServerFixture.h"

namespace server_test {
namespace {

const QString kAction = QStringLiteral("signin_new");

Json signup(const std::string& email)
{
    return {{"language", "nl"}, {"company", "Bakkerij Jansen-Dé 2"}, {"firstname", "Anke"}, {"lastname", "De Vries"},
            {"email", email}};
}

class SigninActionsTest : public ServerFixture {
protected:
    void SetUp() override
    {
        ServerFixture::SetUp();
        startServer();
    }
    // As the wizard sends it: the address in the query too, signed with its SHA-1 digest.
    Json send(const QString& queryEmail, const Json& data, const std::optional<QByteArray>& hash = std::nullopt)
    {
        const QByteArray signature =
            hash.value_or(requestHash(server::Edition::Tolvane, kAction, QString(),
                                      hexDigest(QCryptographicHash::Sha1, queryEmail.toUtf8())));
        return postAction(kAction, QString(), signature, {{QStringLiteral("email"), queryEmail}}, data).json();
    }
};

TEST_F(SigninActionsTest, NewAddressIsRegisteredOnceAndAMembersAddressIsRefused)
{
    const Json reply = send(QStringLiteral("anke.de-vries@bakkerij.nl"), signup("anke.de-vries@bakkerij.nl"));
    ASSERT_EQ(reply.value("success", false), true) << reply.dump();
    EXPECT_EQ(reply["response"]["signindatas"]["email"], "anke.de-vries@bakkerij.nl");
    EXPECT_EQ(reply["response"]["signindatas"]["company"], "Bakkerij Jansen-Dé 2");

    for (const char* known : {"anke.de-vries@bakkerij.nl", "camille.martin@demo-circle.test"}) {
        const Json again = send(QString::fromLatin1(known), signup(known));
        EXPECT_EQ(again.value("success", true), false) << known;
        EXPECT_EQ(again.value("errnum", 0), 9001) << again.dump();
    }
}

TEST_F(SigninActionsTest, RefusesUnsignedAndMalformedSignUpsWithoutTheExistingAddressNumber)
{
    const QString email = QStringLiteral("new.person@example.be");
    auto with = [&](const char* key, Json value) {
        Json data = signup(email.toStdString());
        data[key] = std::move(value);
        return data;
    };
    const struct {
        const char* what;
        QString queryEmail;
        Json data;
        std::optional<QByteArray> hash;
    } cases[] = {
        {"wrong signature", email, signup(email.toStdString()), QByteArrayLiteral("0000")},
        {"no body", email, nullptr, std::nullopt},
        {"unknown language", email, with("language", "de"), std::nullopt},
        {"language not a text", email, with("language", 1), std::nullopt},
        {"empty company", email, with("company", ""), std::nullopt},
        {"company too long", email, with("company", std::string(36, 'a')), std::nullopt},
        {"digit in a name", email, with("firstname", "Anke2"), std::nullopt},
        {"name with spaces around", email, with("lastname", " Vries"), std::nullopt},
        {"missing last name", email, [&] { Json d = signup(email.toStdString()); d.erase("lastname"); return d; }(),
         std::nullopt},
        {"upper-case address", QStringLiteral("New.person@example.be"), signup("New.person@example.be"), std::nullopt},
        {"address without domain", QStringLiteral("new.person@"), signup("new.person@"), std::nullopt},
        {"query and body differ", email, signup("other@example.be"), std::nullopt},
    };
    for (const auto& c : cases) {
        const Json reply = send(c.queryEmail, c.data, c.hash);
        EXPECT_EQ(reply.value("success", true), false) << c.what;
        EXPECT_FALSE(reply.contains("errnum")) << c.what;
    }
    EXPECT_EQ(send(email, signup(email.toStdString())).value("success", false), true) << "none was stored";
}

}  // namespace
}  // namespace server_test
