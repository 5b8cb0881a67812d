// user_update, user_maxime and user_objectif: who may change which profile field, and
// that an accepted change is what user_infos gives afterwards.

#include "harness/ServerFixture.h"

namespace server_test {
namespace {

using server::Edition;

// A member signs in with the code and acts under the token. The checks share one path: send signs
// the member in, works out the signing value, posts one action with a Json body and returns the
// reply; recordOf then reads a record back with Julie as the caller. The tests look first at the
// reply and then at what the server gives afterwards. The server has to be running before the
// first send, and each test starts it itself.
struct Member {
    QString code;
    QString token;
};
const Member kJulie{kRepCode, kRepToken};                                              // rep, Lille (north)
const Member kThomas{kLeadCode, kLeadToken};                                           // team leader, Lille
const Member kNadia{QStringLiteral("DemoGroup001"), QStringLiteral("u-grp-nadia")};    // group manager, north
const Member kCamille{QStringLiteral("DemoHead0001"), QStringLiteral("u-ceo-camille")};  // head
const QString kHugo = QStringLiteral("u-dc-hugo");    // rep, Lille
const QString kEmma = QStringLiteral("u-dc-emma");    // rep, Rouen (north)
const QString kLucas = QStringLiteral("u-dc-lucas");  // rep, Lyon (south)

class ProfileActionsTest : public ServerFixture {
protected:
    // The action as `member` signs it, with `data` as the body.
    Json send(const Member& member, const QString& action, const Json& data, const Fields& params = {})
    {
        // Every send signs in anew, so the signing value comes from the user record just returned,
        // and one send costs two requests.
        const Json user = signIn(member.code).json()["response"]["user"];
        // A user record with a strong_hash signs with that value; without one, the SHA-1 hex
        // digest of the member's code is used.
        const QByteArray signingValue = user.contains("strong_hash")
                                            ? QByteArray::fromStdString(user["strong_hash"].get<std::string>())
                                            : hexDigest(QCryptographicHash::Sha1, member.code.toUtf8());
        return postAction(action, member.token, requestHash(Edition::Tolvane, action, member.token, signingValue),
                          params, data)
            .json();
    }
    // Julie is the caller whatever the token, so a check on Hugo, Emma or Lucas reads the record
    // as another member gets it.
    Json recordOf(const QString& token)
    {
        return send(kJulie, QStringLiteral("user_infos"), nullptr, {{QStringLiteral("user_infos_token"), token}})
            ["response"]["user"];
    }
};

TEST_F(ProfileActionsTest, AMemberUpdatesOnlyHisOwnFieldsOneAtATime)
{
    startServer();
    const QString update = QStringLiteral("user_update");
    // The rows run in order against one server and their effects add up: the three accepted ones
    // leave a new first name, an empty phone and a completed profile for the checks after the
    // loop.
    const struct {
        const char* what;
        Json data;
        bool accepted;
    } rows[] = {
        {"own first name", {{"dest_user_token", "u-dc-julie"}, {"firstname", "Juliette"}}, true},
        {"own phone, cleared", {{"dest_user_token", "u-dc-julie"}, {"tel", ""}}, true},
        {"own completion", {{"dest_user_token", "u-dc-julie"}, {"profileUpdated", 1}}, true},
        {"another member's name", {{"dest_user_token", "u-dc-hugo"}, {"lastname", "X"}}, false},
        {"no destination", {{"email", "julie@demo.example"}}, false},
        {"two fields", {{"dest_user_token", "u-dc-julie"}, {"firstname", "A"}, {"lastname", "B"}}, false},
        {"an empty name", {{"dest_user_token", "u-dc-julie"}, {"lastname", ""}}, false},
        {"a field that is not the profile's", {{"dest_user_token", "u-dc-julie"}, {"role", "ceo"}}, false},
        {"a number for a text", {{"dest_user_token", "u-dc-julie"}, {"email", 3}}, false},
        {"completion other than 1", {{"dest_user_token", "u-dc-julie"}, {"profileUpdated", 0}}, false},
    };
    for (const auto& row : rows) {
        const Json reply = send(kJulie, update, row.data);
        // The fallback is the opposite of what the row expects, so a reply without a success flag
        // fails too: for an accepted row it reads as false, which differs from true.
        EXPECT_EQ(reply.value("success", !row.accepted), row.accepted) << row.what << ": " << reply.dump();
        EXPECT_EQ(reply["type"], row.accepted ? "response" : "error") << row.what;
    }
    const Json julie = recordOf(kRepToken);
    EXPECT_EQ(julie["firstname"], "Juliette");
    EXPECT_EQ(julie["tel"], "");
    EXPECT_EQ(julie["profile_updated"], 1);
    // The refused role change to "ceo" has left no trace.
    EXPECT_EQ(julie["role"], "dc");
    // Hugo still has his own last name after Julie's refused attempt to set it to "X".
    EXPECT_EQ(recordOf(kHugo)["lastname"], "Roux");
}

TEST_F(ProfileActionsTest, TheMottoIsTheCallersOwn)
{
    startServer();
    const QString maxime = QStringLiteral("user_maxime");
    // The body names no destination: the motto goes to whoever signed the request.
    EXPECT_EQ(send(kJulie, maxime, {{"maxime", "Toujours plus loin"}})["success"], true);
    EXPECT_EQ(recordOf(kRepToken)["maxime"], "Toujours plus loin");
    EXPECT_EQ(send(kJulie, maxime, {{"maxime", std::string(101, 'a')}})["success"], false);
    EXPECT_EQ(send(kJulie, maxime, Json::object())["success"], false);
    // Neither the 101-character motto nor the body without one has replaced the accepted text.
    EXPECT_EQ(recordOf(kRepToken)["maxime"], "Toujours plus loin");
}

// A team leader for his team's reps, a group manager for his group's, the head for
// the circle's; nobody for a member who is not a rep, and a rep for nobody.
TEST_F(ProfileActionsTest, AManagerSetsObjectivesOnlyForTheRepsOfHisScope)
{
    startServer();
    // Taken before the loop because the four rows aimed at Hugo are all refused, so his objective
    // must come out as it went in.
    const Json hugoBefore = recordOf(kHugo)["objectif"];
    const struct {
        const Member& manager;
        QString rep;
        std::string objectif;
        bool accepted;
    } rows[] = {
        {kThomas, kRepToken, "450", true},   {kThomas, kEmma, "450", false},  {kNadia, kEmma, "460", true},
        {kNadia, kLucas, "460", false},      {kCamille, kLucas, "470", true}, {kJulie, kHugo, "480", false},
        {kCamille, kThomas.token, "480", false}, {kThomas, kHugo, "12a", false}, {kThomas, kHugo, "1234567890", false},
        {kThomas, kHugo, "", false},
    };
    for (const auto& row : rows) {
        const Json reply = send(row.manager, QStringLiteral("user_objectif"),
                                {{"dest_user_token", row.rep.toStdString()}, {"objectif", row.objectif}});
        EXPECT_EQ(reply.value("success", !row.accepted), row.accepted)
            << row.manager.token.toStdString() << " -> " << row.rep.toStdString() << " " << row.objectif;
    }
    EXPECT_EQ(recordOf(kRepToken)["objectif"], "450");
    // Emma was first refused "450" from Thomas and then given "460" by Nadia; distinct figures
    // show which request was stored.
    EXPECT_EQ(recordOf(kEmma)["objectif"], "460");
    EXPECT_EQ(recordOf(kLucas)["objectif"], "470");
    EXPECT_EQ(recordOf(kHugo)["objectif"], hugoBefore);
}

}  // namespace
}  // namespace server_test
