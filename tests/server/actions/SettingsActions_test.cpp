// user_setparams: the head changes the circle's settings, which the next poll carries.

#include "harness/ServerFixture.h"

namespace server_test {
namespace {

struct Member {
    QString userToken;
    QByteArray signingValue;
};

const Member kCamille{QStringLiteral("u-ceo-camille"),
                      QByteArrayLiteral("4eab900780064370d5a563512e85cf8f759af5a22a5e92a9852f5d9da1c8e586")};
const Member kJulie{kRepToken, hexDigest(QCryptographicHash::Sha1, kRepCode.toUtf8())};
const Member kThomas{kLeadToken, kLeadStrongHash};

class SettingsActionsTest : public ServerFixture {
protected:
    void SetUp() override
    {
        ServerFixture::SetUp();
        startServer();
    }
    Json setParams(const Member& member, const Json& data)
    {
        const QString action = QStringLiteral("user_setparams");
        return postAction(action, member.userToken,
                          requestHash(server::Edition::Tolvane, action, member.userToken, member.signingValue), {},
                          data)
            .json();
    }
    Json settings(const Member& member)
    {
        const QString action = QStringLiteral("server_updated");
        const Json reply =
            postSignedIn(action, member.userToken, member.signingValue, {{QStringLiteral("period"), QStringLiteral("s")}})
                .json();
        return reply.value("response", Json::object()).value("parametres", Json::object());
    }
    static Json change(int useGroseilles)
    {
        return {{"use_groseilles", useGroseilles}, {"circle_token", "circle-demo"}, {"use_by_fonction", 0},
                {"periods", "m,a"}};
    }
};

TEST_F(SettingsActionsTest, HeadsChangeIsStoredAndCarriedByEveryMembersNextPoll)
{
    const Json reply = setParams(kCamille, change(0));
    ASSERT_EQ(reply.value("success", false), true) << reply.dump();
    for (const Member& member : {kCamille, kJulie}) {
        const Json parametres = settings(member);
        EXPECT_EQ(parametres["use_groseilles"], 0) << parametres.dump();
        EXPECT_EQ(parametres["use_by_fonction"], 0);
        EXPECT_EQ(parametres["periods"], "m,a");
        EXPECT_EQ(parametres["use_group"], 1) << "settings the screen does not post stay";
    }
    EXPECT_EQ(setParams(kCamille, change(1)).value("success", false), true);
    EXPECT_EQ(settings(kJulie)["use_groseilles"], 1);
}

// Each refused change leaves the circle's settings as they were.
TEST_F(SettingsActionsTest, RefusesOthersThanTheHeadAnotherCircleAndMalformedSettings)
{
    const Json before = settings(kCamille);
    auto with = [](const char* key, Json value) {
        Json data = change(0);
        data[key] = std::move(value);
        return data;
    };
    auto without = [](const char* key) {
        Json data = change(0);
        data.erase(key);
        return data;
    };
    const struct {
        const char* what;
        Member member;
        Json data;
    } cases[] = {
        {"a rep", kJulie, change(0)},
        {"a team leader", kThomas, change(0)},
        {"another circle", kCamille, with("circle_token", "circle-other")},
        {"no circle", kCamille, without("circle_token")},
        {"stars as text", kCamille, with("use_groseilles", "0")},
        {"stars out of range", kCamille, with("use_groseilles", 2)},
        {"no job-function flag", kCamille, without("use_by_fonction")},
        {"unknown period", kCamille, with("periods", "m,x")},
        {"empty periods", kCamille, with("periods", "")},
        {"no record", kCamille, Json("use_groseilles=0")},
    };
    for (const auto& c : cases) {
        const Json reply = setParams(c.member, c.data);
        EXPECT_EQ(reply.value("success", true), false) << c.what << ": " << reply.dump();
        EXPECT_EQ(reply.value("type", ""), "error") << c.what;
        EXPECT_EQ(settings(kCamille), before) << c.what;
    }
}

}  // namespace
}  // namespace server_test
