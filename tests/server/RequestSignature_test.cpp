// Every action is refused unless its hash is the edition's digest of action, user
// token and the signing value the app holds at that moment.

#include "harness/ServerFixture.h"

namespace server_test {
namespace {

using server::Edition;

const QString kUserAccess = QStringLiteral("user_access");
const QString kUserInfos = QStringLiteral("user_infos");

bool accepted(const HttpReply& reply)
{
    const Json json = reply.json();
    return json.value("success", false) && json.contains("response");
}

bool refusedWithoutData(const HttpReply& reply)
{
    const Json json = reply.json();
    return json.value("type", "") == "error" && json.value("success", true) == false && !json.contains("response");
}

class SignatureTest : public ServerFixture, public ::testing::WithParamInterface<Edition> {
protected:
    void SetUp() override
    {
        ServerFixture::SetUp();
        startServer(GetParam());
    }

    Edition edition() const { return GetParam(); }

    HttpReply userInfosSignedWith(const QString& userToken, const QByteArray& signingValue)
    {
        return postAction(kUserInfos, userToken, requestHash(edition(), kUserInfos, userToken, signingValue));
    }
};

TEST_P(SignatureTest, SignInIsSignedWithTheEditionDigestOfTheCode)
{
    EXPECT_TRUE(accepted(signIn(kRepCode)));
}

TEST_P(SignatureTest, SignInWithAnyOtherHashIsRefused)
{
    const QByteArray codeDigest = editionDigest(edition(), kRepCode.toUtf8());
    const QByteArray rightHash = requestHash(edition(), kUserAccess, QString(), codeDigest);
    const struct {
        const char* why;
        QByteArray hash;
    } cases[] = {
        {"no hash", QByteArray()},
        {"upper-case digits", rightHash.toUpper()},
        {"other edition's digest",
         hexDigest(edition() == Edition::Tolvane ? QCryptographicHash::Sha1 : QCryptographicHash::Sha256,
                   kUserAccess.toUtf8() + codeDigest)},
        {"signed with the code itself", requestHash(edition(), kUserAccess, QString(), kRepCode.toUtf8())},
        {"signed for another action", requestHash(edition(), kUserInfos, QString(), codeDigest)},
        {"one digit changed", rightHash.left(rightHash.size() - 1) + (rightHash.endsWith('0') ? "1" : "0")},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(refusedWithoutData(signIn(kRepCode, c.hash))) << c.why;
}

// After a sign-in without strong hash the app signs with the SHA-1 digest of the
// code, in both editions, and no longer with the digest it signed the sign-in with.
TEST_P(SignatureTest, SignedInMemberWithoutStrongHashSignsWithSha1OfTheCode)
{
    const QByteArray sha1OfCode = hexDigest(QCryptographicHash::Sha1, kRepCode.toUtf8());
    EXPECT_TRUE(accepted(userInfosSignedWith(kRepToken, sha1OfCode)));

    if (edition() == Edition::Tolvane) {
        const QByteArray sha256OfCode = hexDigest(QCryptographicHash::Sha256, kRepCode.toUtf8());
        EXPECT_TRUE(refusedWithoutData(userInfosSignedWith(kRepToken, sha256OfCode)));
    }
}

TEST_P(SignatureTest, SignedInMemberWithStrongHashSignsWithIt)
{
    EXPECT_TRUE(accepted(userInfosSignedWith(kLeadToken, kLeadStrongHash)));
    const QByteArray sha1OfCode = hexDigest(QCryptographicHash::Sha1, kLeadCode.toUtf8());
    EXPECT_TRUE(refusedWithoutData(userInfosSignedWith(kLeadToken, sha1OfCode)));
}

TEST_P(SignatureTest, HashMadeForAnotherMemberIsRefused)
{
    const QByteArray repSigningValue = hexDigest(QCryptographicHash::Sha1, kRepCode.toUtf8());
    // The rep's signing value under the team leader's token, and an unknown token.
    EXPECT_TRUE(refusedWithoutData(userInfosSignedWith(kLeadToken, repSigningValue)));
    EXPECT_TRUE(refusedWithoutData(userInfosSignedWith(QStringLiteral("u-nobody"), repSigningValue)));
    EXPECT_TRUE(refusedWithoutData(userInfosSignedWith(QString(), repSigningValue)));
}

INSTANTIATE_TEST_SUITE_P(Editions, SignatureTest, ::testing::Values(Edition::Tolvane, Edition::Revivizuze),
                         [](const auto& suite) { return server::editionName(suite.param).toStdString(); });

}  // namespace
}  // namespace server_test
