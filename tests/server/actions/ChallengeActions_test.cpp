// The challenges: who sees which, their scores from the sales that count, and who may
// delete one.

#include "harness/ServerFixture.h"

#include <QDateTime>

#include <set>

namespace server_test {
namespace {

// Checks the life of a challenge through signed requests: who sees it, how sales score in it, who
// may create or delete it and who is alerted. A Member also carries its role, because the list
// action has to be told the role it is asked for. Most checks read a challenge back through the
// list as one particular member, since both its visibility and its verdict depend on the viewer.
// The tests start from seven demo challenges, and the creation tests lay their changes over one
// valid body.
struct Member {
    QString userToken;
    QByteArray signingValue;
    QString role;
};

// The role has to match the account, as the server refuses a list asked for under another role.
// Julie, Marc and Nadia sign with the SHA-1 of their code; the others have ready-made values.
const Member kJulie{kRepToken, hexDigest(QCryptographicHash::Sha1, kRepCode.toUtf8()), QStringLiteral("dc")};
const Member kHugo{QStringLiteral("u-dc-hugo"),
                   QByteArrayLiteral("b4e4ffad6f4e8cc99e85005775768dce441e9b45f8b4321e7f110167862d933f"), QStringLiteral("dc")};
const Member kThomas{kLeadToken, kLeadStrongHash, QStringLiteral("tl")};
const Member kMarc{QStringLiteral("u-tl-marc"), hexDigest(QCryptographicHash::Sha1, QByteArrayLiteral("DemoLead0004")),
                   QStringLiteral("tl")};
const Member kNadia{QStringLiteral("u-grp-nadia"), hexDigest(QCryptographicHash::Sha1, QByteArrayLiteral("DemoGroup001")),
                    QStringLiteral("grp")};
const Member kCamille{QStringLiteral("u-ceo-camille"),
                      QByteArrayLiteral("4eab900780064370d5a563512e85cf8f759af5a22a5e92a9852f5d9da1c8e586"),
                      QStringLiteral("ceo")};

class ChallengeActionsTest : public ServerFixture {
protected:
    void SetUp() override
    {
        ServerFixture::SetUp();
        startServer();
    }
    Json ask(const QString& action, const Member& member, const Fields& params = {}, const Json& data = nullptr)
    {
        const QByteArray hash = requestHash(server::Edition::Tolvane, action, member.userToken, member.signingValue);
        return postAction(action, member.userToken, hash, params, data).json();
    }
    // Sends the member's own role and the current time in milliseconds since the epoch.
    Json list(const Member& member)
    {
        return ask(QStringLiteral("challenge_listv2"), member,
                   {{QStringLiteral("to"), member.role},
                    {QStringLiteral("time"), QString::number(QDateTime::currentMSecsSinceEpoch())}});
    }
    std::set<std::string> tokens(const Member& member)
    {
        std::set<std::string> out;
        // Held in a variable because the loop walks a reference into it; looping directly over the
        // temporary reply could leave that reference dangling.
        const Json reply = list(member);
        for (const Json& challenge : reply["response"]["challenges"])
            out.insert(challenge["challenge_token"].get<std::string>());
        return out;
    }
    // Finds a challenge as this member sees it. The result is null when the member's list lacks
    // it, so callers use is_object() to test visibility.
    Json challenge(const Member& member, const std::string& token)
    {
        const Json reply = list(member);
        for (const Json& c : reply["response"]["challenges"])
            if (c["challenge_token"] == token)
                return c;
        return nullptr;
    }
    Json remove(const Member& member, const char* token)
    {
        return ask(QStringLiteral("challenge_delete"), member, {{QStringLiteral("challenge_token"), QString::fromLatin1(token)}});
    }
};

TEST_F(ChallengeActionsTest, EachMemberSeesTheChallengesHeTakesPartInOrOversees)
{
    // The seven demo challenges. The head sees them all, which is why other tests use his list to
    // find out what is stored.
    const std::set<std::string> all{"ch-lille-spring", "ch-north-teams",  "ch-circle-groups", "ch-phone-fonction",
                                    "ch-lille-winter", "ch-south-teams", "ch-groups-autumn"};
    EXPECT_EQ(tokens(kCamille), all);
    // Julie lacks the phone challenge and the south's duel, in which she takes no part.
    EXPECT_EQ(tokens(kJulie), (std::set<std::string>{"ch-lille-spring", "ch-north-teams", "ch-circle-groups",
                                                     "ch-lille-winter", "ch-groups-autumn"}));
    // Marc leads Nice: Léa's challenges, the ones of his own teams.
    EXPECT_EQ(tokens(kMarc),
              (std::set<std::string>{"ch-circle-groups", "ch-phone-fonction", "ch-south-teams", "ch-groups-autumn"}));
    // Nadia created the north's duel and oversees the north's people (Hugo phones).
    EXPECT_EQ(tokens(kNadia), (std::set<std::string>{"ch-lille-spring", "ch-north-teams", "ch-circle-groups",
                                                     "ch-phone-fonction", "ch-lille-winter", "ch-groups-autumn"}));

    // Naming a higher role does not widen the view: the request is refused instead of being
    // answered with the rep's or the head's list.
    const Json claimsAnotherRole = ask(QStringLiteral("challenge_listv2"), kJulie, {{QStringLiteral("to"), QStringLiteral("ceo")}});
    EXPECT_EQ(claimsAnotherRole["success"], false) << claimsAnotherRole.dump();
}

TEST_F(ChallengeActionsTest, ParticipantsAreRankedAndManagersScoreTheirPeopleWithTheViewersVerdict)
{
    const Json duel = challenge(kThomas, "ch-north-teams");
    ASSERT_TRUE(duel.is_object());
    EXPECT_EQ(duel["status"], 0);
    EXPECT_EQ(duel["level"], 2);
    EXPECT_EQ(duel["creator_user_name"], "N. Benali");
    EXPECT_EQ(duel["creator_group_token"], "group-north");
    // users_AATC holds the team leaders and users_ATC the reps. A leader's score is the sum of his
    // reps' scores, so the two rankings can differ.
    const Json& leaders = duel["users_AATC"]["users"];
    ASSERT_EQ(leaders.size(), 2u);
    EXPECT_EQ(leaders[0]["user_token"], "u-tl-thomas");  // Julie 12 + Hugo 9
    // 12 + 9 = 21 puts Thomas ahead of the other leader's 17.
    EXPECT_EQ(leaders[0]["score"], 21);
    EXPECT_EQ(leaders[1]["score"], 17);  // Emma
    // users_tokens follows the same ranked order as users.
    EXPECT_EQ(duel["users_AATC"]["users_tokens"][0], "u-tl-thomas");
    // Emma's 17 beats Julie's 12 and Hugo's 9, so she is first among the reps although her leader
    // is second.
    EXPECT_EQ(duel["users_ATC"]["users"][0]["user_token"], "u-dc-emma");
    EXPECT_EQ(duel["users_ATC"]["users"][0]["role"], "DC");
    EXPECT_EQ(duel["produits"].size(), 2u);

    // A finished one-team challenge: Julie won it, Hugo lost it, their leader has no verdict.
    EXPECT_EQ(challenge(kJulie, "ch-lille-winter")["win_status"], 1);
    EXPECT_EQ(challenge(kHugo, "ch-lille-winter")["win_status"], -1);
    EXPECT_EQ(challenge(kThomas, "ch-lille-winter")["win_status"], 0);
    EXPECT_EQ(challenge(kThomas, "ch-lille-winter")["status"], 1);
}

TEST_F(ChallengeActionsTest, ASaleCountsInTheChallengesOfItsProductAndDates)
{
    // Reads Julie's score as she sees it herself. Both returns have to be long long, since a
    // lambda's return type is deduced and must agree; hence -1LL for a challenge that does not
    // list her.
    const auto scoreOf = [&](const char* token) {
        const Json found = challenge(kJulie, token);
        for (const Json& rep : found["users_ATC"]["users"])
            if (rep["user_token"] == "u-dc-julie")
                return rep["score"].get<long long>();
        return -1LL;
    };
    // Taken before the sale, so the later check measures what the sale added.
    EXPECT_EQ(scoreOf("ch-lille-spring"), 220);
    // One hour back, so the sale is not dated in the future.
    const QString now = QDateTime::currentDateTime().addSecs(-3600).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const Json posted = ask(QStringLiteral("vente_post"), kJulie, {},
                            {{"produits", Json::array({{{"produit_token", "prod-premium"}, {"quantity", 2}}})},
                             {"seller", "u-dc-julie"},
                             {"team_token", "team-lille"},
                             {"date", now.toStdString()}});
    ASSERT_EQ(posted["success"], true) << posted.dump();
    // 2 x 25 = 50 on top of 220 gives 270.
    EXPECT_EQ(scoreOf("ch-lille-spring"), 220 + 50);  // two premium contracts of 25 points
    EXPECT_EQ(scoreOf("ch-north-teams"), 12) << "the duel counts appointments and shop windows only";

    // Thomas asks about his rep. The return type is deduced as a value, so the actions are copied
    // out before the temporary reply goes away.
    const auto actionsIn = [&](const char* token) {
        return ask(QStringLiteral("vente_actionsbyuserbychallenge"), kThomas,
                   {{QStringLiteral("challenge_token"), QString::fromLatin1(token)},
                    {QStringLiteral("dest_user_token"), QStringLiteral("u-dc-julie")}})["response"]["actions"];
    };
    // The one sale gives two entries, since the sale itself is listed as well as its product.
    EXPECT_EQ(actionsIn("ch-lille-spring").size(), 2u);  // its head and its line
    // The sale's product is not one the duel counts, so it is left out here just as it is from the
    // score.
    EXPECT_TRUE(actionsIn("ch-north-teams").empty());
    EXPECT_TRUE(actionsIn("ch-lille-winter").empty()) << "dated before the sale";
}

TEST_F(ChallengeActionsTest, OnlyTheHeadAndTheCreatorMayDelete)
{
    // The refusals come first, because the same challenges are deleted further down and would then
    // be refused for being gone.
    EXPECT_EQ(remove(kJulie, "ch-lille-spring")["success"], false);
    // Thomas competes in this duel, but taking part gives no right to delete it.
    EXPECT_EQ(remove(kThomas, "ch-north-teams")["success"], false) << "Nadia's";
    // Nadia oversees Thomas's team and sees this challenge, but that does not let her delete it
    // either.
    EXPECT_EQ(remove(kNadia, "ch-lille-spring")["success"], false) << "Thomas's";
    EXPECT_EQ(remove(kThomas, "ch-unknown")["success"], false);
    // Refused deletions must leave the challenge listed.
    EXPECT_TRUE(tokens(kThomas).count("ch-lille-spring"));

    EXPECT_EQ(remove(kThomas, "ch-lille-spring")["success"], true);
    EXPECT_EQ(remove(kNadia, "ch-north-teams")["success"], true);
    EXPECT_EQ(remove(kCamille, "ch-south-teams")["success"], true);
    // Seven less the three deleted leaves four.
    EXPECT_EQ(tokens(kCamille), (std::set<std::string>{"ch-circle-groups", "ch-phone-fonction", "ch-lille-winter",
                                                       "ch-groups-autumn"}));
    EXPECT_EQ(remove(kThomas, "ch-lille-spring")["success"], false) << "gone already";
}

// A body that Thomas may post: two reps of his own team, one product and a target of 12 actions.
// With this objective actions has to be positive, while points may stay 0. The start lies one hour
// back and the end seven days ahead, so the challenge is running as soon as it is stored.
Json oneTeamChallenge()
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    return Json{{"users", Json::array({{{"user_token", "u-dc-julie"}, {"team_token", "team-lille"}},
                                       {{"user_token", "u-dc-hugo"}, {"team_token", "team-lille"}}})},
                {"products", Json::array({"prod-rdv"})},
                {"title", "Sprint de mars"},
                {"points", 0},
                {"actions", 12},
                {"groseilles", 0},
                {"context", "context_first_to_actions"},
                {"dateDebut", now - 3600 * 1000},
                {"dateFin", now + 7 * 86400 * 1000LL},
                {"infos", "Douze rendez-vous."},
                {"teamType", "one_team"},
                {"level", 1},
                {"teamToken", "team-lille"},
                {"circleToken", "circle-demo"},
                {"creatorUserToken", "u-tl-thomas"},
                {"creatorUserName", "T. Lefebvre"},
                {"dissociateUsers", 0}};
}

TEST_F(ChallengeActionsTest, ATeamLeadersNewChallengeIsListedForItsRepsAndTheirManagers)
{
    const Json posted = ask(QStringLiteral("challenge_post"), kThomas, {}, oneTeamChallenge());
    ASSERT_EQ(posted["success"], true) << posted.dump();
    // The server chooses the token, so the test finds the new challenge through the reply.
    const std::string token = posted["response"]["challenge_token"].get<std::string>();
    const Json seen = challenge(kJulie, token);
    ASSERT_TRUE(seen.is_object());
    EXPECT_EQ(seen["title"], "Sprint de mars");
    EXPECT_EQ(seen["actions"], 12);
    // 0 means running, as the dates of the body demand; a finished challenge has 1.
    EXPECT_EQ(seen["status"], 0);
    EXPECT_EQ(seen["creator_user_token"], "u-tl-thomas");
    EXPECT_EQ(seen["users_ATC"]["users"].size(), 2u);
    EXPECT_TRUE(challenge(kNadia, token).is_object());
    // Marc leads another team and has nobody in this challenge.
    EXPECT_FALSE(challenge(kMarc, token).is_object());

    // All teams: the team leaders posted, and their teams' reps under them.
    Json duel = oneTeamChallenge();
    // The kind, the level and the participants have to change together, because a level that
    // belongs to another kind is refused. Participants are now team leaders, and no single team is
    // named.
    duel.update({{"teamType", "inter_team"}, {"level", 2}, {"teamToken", "none"},
                 {"users", Json::array({{{"user_token", "u-tl-thomas"}}, {{"user_token", "u-tl-ines"}}})}});
    const Json byNadia = ask(QStringLiteral("challenge_post"), kNadia, {}, duel);
    ASSERT_EQ(byNadia["success"], true) << byNadia.dump();
    const Json listed = challenge(kCamille, byNadia["response"]["challenge_token"].get<std::string>());
    EXPECT_EQ(listed["users_AATC"]["users"].size(), 2u);
    // The body names two leaders and no reps; the server adds the three reps of their teams
    // itself.
    EXPECT_EQ(listed["users_ATC"]["users"].size(), 3u);  // Julie, Hugo, Emma
}

TEST_F(ChallengeActionsTest, ANewChallengeQueuesAnOpenChallengeAlertForEachParticipantOnly)
{
    const auto openAlertsOf = [this](const Member& member) {
        // A vector and not a set, so an alert queued twice for the same challenge would make the
        // comparison fail.
        std::vector<std::string> links;
        const Json reply = ask(QStringLiteral("server_updated"), member);
        // Alerts of other types are skipped, so they cannot disturb the comparison.
        for (const Json& alert : reply["response"]["unread_alerts"])
            if (alert["type"] == "open_challenge")
                links.push_back(alert["link_token"].get<std::string>());
        return links;
    };
    const Json posted = ask(QStringLiteral("challenge_post"), kThomas, {}, oneTeamChallenge());
    ASSERT_EQ(posted["success"], true) << posted.dump();
    // One link for the challenge just posted; the demo challenges must not have queued any for
    // these reps.
    const std::vector<std::string> expected{posted["response"]["challenge_token"].get<std::string>()};
    EXPECT_EQ(openAlertsOf(kJulie), expected);
    EXPECT_EQ(openAlertsOf(kHugo), expected);
    EXPECT_TRUE(openAlertsOf(kThomas).empty()) << "the creator takes no part";
    EXPECT_TRUE(openAlertsOf(kMarc).empty());
}

TEST_F(ChallengeActionsTest, APostOutsideTheCallersRightsOrWithBadFieldsIsRefusedAndNotStored)
{
    const struct {
        const char* name;
        // Refers to the constants above, which outlive the table.
        const Member& caller;
        // Laid over the valid body, so it has to be an object even when nothing changes, as in the
        // first row. There the caller alone is at fault. The 32-bit row uses 2^32, which would
        // become 0 if cut to 32 bits, and a number sent as text is refused here.
        Json change;
    } rows[] = {
        {"a rep", kJulie, Json::object()},
        {"a team leader on all teams", kThomas, {{"teamType", "inter_team"}, {"level", 2}}},
        {"a group manager between groups", kNadia, {{"teamType", "inter_grp"}, {"level", 3}}},
        {"another team's rep", kThomas, {{"users", Json::array({{{"user_token", "u-dc-emma"}}})}}},
        {"two teams in one", kCamille,
         {{"users", Json::array({{{"user_token", "u-dc-julie"}}, {{"user_token", "u-dc-emma"}}})}}},
        {"no participant", kThomas, {{"users", Json::array()}}},
        {"the level of another kind", kThomas, {{"level", 2}}},
        {"an empty title", kThomas, {{"title", "  "}}},
        {"a title of 41 characters", kThomas, {{"title", std::string(41, 'a')}}},
        {"no infos", kThomas, {{"infos", ""}}},
        {"an unknown objective", kThomas, {{"context", "context_most_smiles"}}},
        {"a target of 0", kThomas, {{"actions", 0}}},
        {"a target beyond 32 bits", kThomas, {{"actions", 4294967296LL}}},
        {"a number as text", kThomas, {{"points", "5"}}},
        {"an end before the start", kThomas, {{"dateFin", 0}}},
        {"no product", kThomas, {{"products", Json::array()}}},
        {"a product for managers only", kThomas, {{"products", Json::array({"prod-formation"})}}},
        {"an unknown product", kThomas, {{"products", Json::array({"prod-none"})}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Built anew for each row, so that one row's change does not carry over to the next.
        Json body = oneTeamChallenge();
        body.update(row.change);
        // The row's name becomes the title unless the row tests the title itself. Names in the
        // table therefore have to be valid titles: one of 41 characters would be refused for its
        // length and hide the rule the row is about.
        body["title"] = row.change.value("title", std::string(row.name));
        const Json reply = ask(QStringLiteral("challenge_post"), row.caller, {}, body);
        EXPECT_EQ(reply["success"], false) << reply.dump();
    }
    // Still the seven demo challenges in the head's list, so no refused post left anything behind.
    EXPECT_EQ(tokens(kCamille).size(), 7u) << "nothing stored";
}

}  // namespace
}  // namespace server_test
