// user_access, user_infos and team_leader: who signs in with which code, and the
// records they get.

#include "harness/ServerFixture.h"

#include <set>

namespace server_test {
namespace {

using server::Edition;

// The fields of the app's user record that the server fills for every member.
const std::set<std::string> kUserRecordKeys = {
    "user_token", "role", "language", "firstname", "lastname", "email", "tel", "maxime", "poste", "agence",
    "fenrow_token", "pict_token", "period", "record", "objectif", "score", "profile_updated", "pellum_member",
    "circle_token", "circle_name", "use_groseilles", "use_group", "use_by_fonction", "periods", "ranking_type",
    "current_version"};

class UserActionsTest : public ServerFixture {
protected:
    // user_infos as the signed-in rep asks it.
    HttpReply repUserInfos(const Fields& params = {}, const QString& labelsChecksum = QStringLiteral("..."))
    {
        const QByteArray signingValue = hexDigest(QCryptographicHash::Sha1, kRepCode.toUtf8());
        return postAction(QStringLiteral("user_infos"), kRepToken,
                          requestHash(Edition::Tolvane, QStringLiteral("user_infos"), kRepToken, signingValue), params,
                          nullptr, labelsChecksum);
    }
};

TEST_F(UserActionsTest, EachRoleSignsInWithItsDemoCode)
{
    startServer();
    const struct {
        QString code;
        std::string role;
        bool hasStrongHash;
    } cases[] = {
        {kRepCode, "dc", false},
        {kLeadCode, "tl", true},
        {QStringLiteral("DemoGroup001"), "grp", false},
        {QStringLiteral("DemoHead0001"), "ceo", true},
    };
    for (const auto& c : cases) {
        const Json reply = signIn(c.code).json();
        ASSERT_EQ(reply.value("success", false), true) << c.role;
        const Json& user = reply["response"]["user"];
        EXPECT_EQ(user["role"], c.role);
        EXPECT_EQ(user.contains("strong_hash"), c.hasStrongHash) << c.role;
        EXPECT_FALSE(user.contains("access_code")) << c.role;
    }
}

TEST_F(UserActionsTest, StrongHashIsTheOneLaterRequestsAreSignedWith)
{
    startServer();
    const Json user = signIn(kLeadCode).json()["response"]["user"];
    EXPECT_EQ(user["strong_hash"], kLeadStrongHash.toStdString());
}

TEST_F(UserActionsTest, WrongOrMalformedCodesAreRefused)
{
    startServer();
    for (const QString& code : {QStringLiteral("DemoRep00009"), QStringLiteral("demorep00001"),
                                QStringLiteral("DemoRep000011"), QStringLiteral("DemoRep 0001"), QString()}) {
        const Json reply = signIn(code).json();
        EXPECT_EQ(reply["type"], "error") << code.toStdString();
        EXPECT_FALSE(reply.contains("response")) << code.toStdString();
    }
}

// Each edition reads the code only where it sends it.
TEST_F(UserActionsTest, CodeIsReadWhereTheEditionSendsIt)
{
    const QString action = QStringLiteral("user_access");
    for (const Edition edition : {Edition::Tolvane, Edition::Revivizuze}) {
        startServer(edition);
        const QByteArray hash = requestHash(edition, action, QString(), editionDigest(edition, kRepCode.toUtf8()));
        const Json inBody =
            postAction(action, QString(), hash, {}, Json{{"access_token", kRepCode.toStdString()}}).json();
        const Json inQuery = postAction(action, QString(), hash, {{QStringLiteral("access_token"), kRepCode}}).json();
        EXPECT_EQ(inBody.value("success", false), edition == Edition::Tolvane);
        EXPECT_EQ(inQuery.value("success", false), edition == Edition::Revivizuze);
    }
}

TEST_F(UserActionsTest, UserInfosGivesTheWholeOwnRecordWithoutSecrets)
{
    startServer();
    const Fields startUpQuery{{QStringLiteral("user_infos_token"), kRepToken},
                              {QStringLiteral("force"), QStringLiteral("true")}};
    const Json reply = repUserInfos(startUpQuery).json();
    ASSERT_EQ(reply.value("success", false), true);
    const Json& user = reply["response"]["user"];
    for (const std::string& key : kUserRecordKeys)
        EXPECT_TRUE(user.contains(key)) << key;
    EXPECT_EQ(user["user_token"], kRepToken.toStdString());
    EXPECT_EQ(user["team_name"], "Lille");
    EXPECT_EQ(user["group_token"], "group-north");
    EXPECT_EQ(user["tel"], "0611121314");  // text: a number would lose the leading zero
    EXPECT_FALSE(user.contains("strong_hash"));
    EXPECT_FALSE(user.contains("access_code"));
}

TEST_F(UserActionsTest, UserInfosOfAnotherMemberOfTheCircle)
{
    startServer();
    const Json lead = repUserInfos({{QStringLiteral("user_infos_token"), kLeadToken}}).json();
    EXPECT_EQ(lead["response"]["user"]["user_token"], kLeadToken.toStdString());
    EXPECT_FALSE(lead["response"]["user"].contains("strong_hash"));

    // The head belongs to no team or group: those keys are absent, so the app reads no value.
    const Json head = repUserInfos({{QStringLiteral("user_infos_token"), QStringLiteral("u-ceo-camille")}}).json();
    EXPECT_EQ(head["response"]["user"]["role"], "ceo");
    EXPECT_FALSE(head["response"]["user"].contains("group_token"));

    const Json unknown = repUserInfos({{QStringLiteral("user_infos_token"), QStringLiteral("u-nobody")}}).json();
    EXPECT_EQ(unknown["type"], "error");
}

// The leader of a team of the caller's own circle, as a person list row with a
// picture; a team that is unknown or not named is refused.
TEST_F(UserActionsTest, TeamLeaderIsThatOfATeamOfTheCallersCircle)
{
    startServer();
    const QByteArray signingValue = hexDigest(QCryptographicHash::Sha1, kRepCode.toUtf8());
    auto teamLeader = [&](const Fields& params) {
        return postAction(QStringLiteral("team_leader"), kRepToken,
                          requestHash(Edition::Tolvane, QStringLiteral("team_leader"), kRepToken, signingValue), params)
            .json();
    };
    const Json lille = teamLeader({{QStringLiteral("team_token"), QStringLiteral("team-lille")},
                                   {QStringLiteral("force"), QStringLiteral("true")}});
    ASSERT_EQ(lille.value("success", false), true) << lille.dump();
    EXPECT_EQ(lille["response"]["user"]["user_token"], kLeadToken.toStdString());
    EXPECT_FALSE(lille["response"]["user"].value("pict_token", "").empty());
    EXPECT_FALSE(lille["response"]["user"].contains("access_code"));
    for (const Fields& refused : {Fields{{QStringLiteral("team_token"), QStringLiteral("team-elsewhere")}}, Fields{}})
        EXPECT_EQ(teamLeader(refused)["type"], "error");
}

// Beside the record, the board of the shown member's role, over that member's own
// team, group or circle, for the member's period (the demo's "s"). The profile card
// reads its record: the rep's own, or the sum of the reps' records in scope
// (Julie 120, Hugo 95, Emma 140, Lucas 80, Léa 60).
TEST_F(UserActionsTest, UserInfosCarriesTheBoardOfTheShownMembersRole)
{
    startServer();
    const struct {
        QString userToken;
        std::string boardKey;
        Json::json_pointer recordPath;
        int record;
    } cases[] = {
        {kRepToken, "dc_board", Json::json_pointer("/score/record/record"), 120},
        {kLeadToken, "tl_board", Json::json_pointer("/stats/actions/record/record_points"), 215},
        {QStringLiteral("u-grp-nadia"), "grp_board", Json::json_pointer("/stats/actions/record/record_points"), 355},
        {QStringLiteral("u-ceo-camille"), "ceo_board", Json::json_pointer("/stats/actions/record/record_points"), 495},
    };
    for (const auto& c : cases) {
        const Json reply = repUserInfos({{QStringLiteral("user_infos_token"), c.userToken}}).json();
        ASSERT_EQ(reply.value("success", false), true) << c.boardKey;
        const Json& response = reply["response"];
        for (const char* key : {"dc_board", "tl_board", "grp_board", "ceo_board"})
            EXPECT_EQ(response.contains(key), c.boardKey == key) << c.boardKey << " / " << key;
        ASSERT_TRUE(response.contains(c.boardKey)) << c.boardKey;
        EXPECT_EQ(response[c.boardKey].value(c.recordPath, -1), c.record) << c.boardKey;
    }
}

// The patches come with their checksum; once the app sends that checksum back as
// `lcs`, only the checksum comes.
TEST_F(UserActionsTest, LabelPatchesAreSentUntilTheAppHoldsThem)
{
    startServer();
    const Json first = signIn(kRepCode).json()["response"]["optional_labels"];
    ASSERT_TRUE(first["checksum"].is_string());
    ASSERT_EQ(first["labels"].size(), 2u);
    EXPECT_EQ(first["labels"][0]["xml_id"], "groupgenericname_tmpl");

    const QString checksum = QString::fromStdString(first["checksum"].get<std::string>());
    const Json later = repUserInfos({}, checksum).json()["response"]["optional_labels"];
    EXPECT_EQ(later["checksum"], first["checksum"]);
    EXPECT_TRUE(later["labels"].empty());
}

}  // namespace
}  // namespace server_test
