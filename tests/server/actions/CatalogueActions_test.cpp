// The catalogue: each role's list, the head's edits of his own circle's products, and
// the products counted by the actions recorded in a scope and period.

#include "harness/ServerFixture.h"

#include <QDateTime>

#include <map>
#include <set>

namespace server_test {
namespace {

// Checks which products each role can list, edit and count, by signing requests as the head, reps,
// a team leader and group managers. Tests that need a product of their own have the head create it
// from a valid default body and then follow the token the server returns. List replies are reduced
// to sets of tokens, so the tests ask whether a product is present and not where it stands. The
// counting test records its own sales first and then compares the numbers per scope and period.
struct Member {
    QString userToken;
    QByteArray signingValue;
};

// Gives the signing value for a plain access code. The head and the team leader do not go through
// it: their values are supplied ready-made.
QByteArray sha1Of(const char* code)
{
    return hexDigest(QCryptographicHash::Sha1, QByteArray(code));
}

const Member kHead{QStringLiteral("u-ceo-camille"),
                   QByteArrayLiteral("4eab900780064370d5a563512e85cf8f759af5a22a5e92a9852f5d9da1c8e586")};
const Member kJulie{kRepToken, sha1Of("DemoRep00001")};  // rep, Lille
const Member kEmma{QStringLiteral("u-dc-emma"), sha1Of("DemoRep00003")};  // rep, Rouen
const Member kThomas{kLeadToken, kLeadStrongHash};  // team leader, Lille
const Member kNadia{QStringLiteral("u-grp-nadia"), sha1Of("DemoGroup001")};  // group manager, Nord
const Member kLouis{QStringLiteral("u-grp-louis"), sha1Of("DemoGroup002")};  // group manager, Sud

const QString kCircle = QStringLiteral("circle-demo");

// Builds a body the server accepts, then lays the changes over it. The merge works on top-level
// keys: a given destList replaces the whole array, and a key the default lacks, such as
// produit_token, is added. The default argument is an empty object because merging null would
// throw.
Json newProduct(Json changes = Json::object())
{
    Json body{{"label", "Carte fidélité"}, {"points", 7}, {"groseilles", 1}, {"description", "Carte remise au client."},
              {"photoObligatoire", 0}, {"remise", 1}, {"tl_only", 0}, {"tlOnly", 0}, {"pellum_product", 0},
              {"destList", Json::array({"team-lille"})}, {"circle_token", "circle-demo"}, {"team_token", ""}};
    body.update(changes);
    return body;
}

class CatalogueActionsTest : public ServerFixture {
protected:
    void SetUp() override
    {
        ServerFixture::SetUp();
        startServer();
    }
    // The hash covers neither params nor data, so a test can vary both freely without signing
    // differently.
    Json ask(const QString& action, const Member& member, const Fields& params = {}, const Json& data = nullptr)
    {
        const QByteArray hash = requestHash(server::Edition::Tolvane, action, member.userToken, member.signingValue);
        return postAction(action, member.userToken, hash, params, data).json();
    }
    // The tokens of a list's products.
    static std::set<std::string> tokens(const Json& reply, const char* key = "produits")
    {
        // A set drops order and duplicates, so a product listed twice goes unnoticed here.
        std::set<std::string> out;
        // The reply has to be a successful one: it is const, and indexing a const object needs the
        // key to exist.
        for (const Json& p : reply["response"][key])
            out.insert(p["produit_token"].get<std::string>());
        return out;
    }
    // Asks for the list a rep picks from when adding an action. The team is a parameter of its own
    // and has to be the rep's, as the server does not take it from the signature.
    std::set<std::string> addActionList(const Member& rep, const char* team)
    {
        return tokens(ask(QStringLiteral("produit_listfordc"), rep,
                          {{QStringLiteral("circle_token"), kCircle}, {QStringLiteral("team_token"), QString::fromLatin1(team)},
                           {QStringLiteral("tl_only"), QStringLiteral("0")}}));
    }
    std::string created(Json body = newProduct())
    {
        const Json reply = ask(QStringLiteral("produit_newfromceo"), kHead, {}, body);
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_EQ(reply["success"], true) << reply.dump();
        // Gives an empty string if the product comes back without a token, so callers can test for
        // that.
        return reply["response"]["produit"].value("produit_token", std::string());
    }
    // Takes scope by value because it appends to it; the caller's fields stay unchanged and can be
    // used again with another period.
    Json counts(const Member& member, Fields scope, const char* period = "s")
    {
        scope.push_back({QStringLiteral("circle_token"), kCircle});
        scope.push_back({QStringLiteral("period"), QString::fromLatin1(period)});
        return ask(QStringLiteral("produit_actionslist"), member, scope);
    }
    static long long nbrOf(const Json& reply, const std::string& token)
    {
        for (const Json& p : reply["response"]["list"])
            if (p["produit_token"] == token)
                return p["nbr"].get<long long>();
        // Distinguishes a product missing from the list, -1, from one listed with a count of 0.
        return -1;
    }
};

TEST_F(CatalogueActionsTest, EachRoleAsksItsOwnListAndRepsNeverGetTheReservedProducts)
{
    // One set of fields serves all roles. It names Lille and the north group, which is why Louis,
    // who manages another group, is refused with it below.
    const Fields own{{QStringLiteral("circle_token"), kCircle}, {QStringLiteral("team_token"), QStringLiteral("team-lille")},
                     {QStringLiteral("group_token"), QStringLiteral("group-north")}};
    const Json head = ask(QStringLiteral("produit_listforceo"), kHead, own);
    ASSERT_EQ(head["success"], true) << head.dump();
    // prod-formation is the product reserved to managers and serves as the probe throughout: the
    // head, the team leader and the group manager see it, a rep does not.
    EXPECT_TRUE(tokens(head).contains("prod-formation"));
    EXPECT_TRUE(head["response"]["produits"][0].contains("destList"));
    EXPECT_TRUE(head["response"]["produits"][0].contains("photoObligatoire"));
    EXPECT_TRUE(tokens(ask(QStringLiteral("produit_listfortl"), kThomas, own)).contains("prod-formation"));
    EXPECT_TRUE(tokens(ask(QStringLiteral("produit_listforgrp"), kNadia, own)).contains("prod-formation"));

    Fields repAsksForAll = own;
    // Asking for reserved products does not grant them: the list succeeds but still leaves them
    // out.
    repAsksForAll.push_back({QStringLiteral("tl_only"), QStringLiteral("1")});
    const Json rep = ask(QStringLiteral("produit_listfordc"), kJulie, repAsksForAll);
    ASSERT_EQ(rep["success"], true) << rep.dump();
    EXPECT_FALSE(tokens(rep).contains("prod-formation"));
    // Shows that the rep's list is filled, so the absence above is not that of an empty list.
    EXPECT_TRUE(tokens(rep).contains("prod-vitrine"));

    // Another role's list, or another team's or group's.
    EXPECT_EQ(ask(QStringLiteral("produit_listforceo"), kThomas, own)["success"], false);
    EXPECT_EQ(ask(QStringLiteral("produit_listfortl"), kJulie, own)["success"], false);
    EXPECT_EQ(ask(QStringLiteral("produit_listforgrp"), kLouis, own)["success"], false);
}

TEST_F(CatalogueActionsTest, ATeamLeadersChallengeListMarksTheProductsNotMeantForHisTeamUnselected)
{
    const std::string forLille = created();
    // Differs from the first product in its label and its team, so a different mark can be put
    // down to the team.
    const std::string forRouen = created(newProduct({{"label", "Salon Rouen"}, {"destList", Json::array({"team-rouen"})}}));
    const Fields own{{QStringLiteral("circle_token"), kCircle}, {QStringLiteral("team_token"), QStringLiteral("team-lille")}};
    const Json reply = ask(QStringLiteral("produit_listfortlchallenges"), kThomas, own);
    ASSERT_EQ(reply["success"], true) << reply.dump();
    // Looking up a missing token gives an empty string, which equals neither mark, so a product
    // left out of the list fails the checks too. Products for other teams have to be listed and
    // marked, not dropped.
    std::map<std::string, std::string> selected;
    for (const Json& p : reply["response"]["produits"])
        selected[p["produit_token"].get<std::string>()] = p["selected"].get<std::string>();
    EXPECT_EQ(selected[forLille], "selected");
    EXPECT_EQ(selected[forRouen], "unselected");
    EXPECT_EQ(selected["prod-vitrine"], "selected") << "a product for every team";

    // Thomas leads Lille, so the same action is refused once it names Rouen.
    const Fields otherTeam{{QStringLiteral("circle_token"), kCircle}, {QStringLiteral("team_token"), QStringLiteral("team-rouen")}};
    EXPECT_EQ(ask(QStringLiteral("produit_listfortlchallenges"), kThomas, otherTeam)["success"], false);
    EXPECT_EQ(ask(QStringLiteral("produit_listfortlchallenges"), kJulie, own)["success"], false);
    EXPECT_EQ(ask(QStringLiteral("produit_listfortlchallenges"), kNadia, own)["success"], false);
    // A group manager's list without a group is his own group's.
    EXPECT_TRUE(tokens(ask(QStringLiteral("produit_listforgrp"), kNadia, own)).contains(forLille));
}

TEST_F(CatalogueActionsTest, AProductTheHeadCreatesForATeamReachesThatTeamsRepsOnly)
{
    const std::string token = created();
    // An empty token would make the absence check for Emma pass for the wrong reason.
    ASSERT_FALSE(token.empty());
    EXPECT_TRUE(addActionList(kJulie, "team-lille").contains(token));
    EXPECT_FALSE(addActionList(kEmma, "team-rouen").contains(token));

    const Json listed = ask(QStringLiteral("produit_listforceo"), kHead, {{QStringLiteral("circle_token"), kCircle}});
    // The loop below checks nothing if the product is not in the list, so its presence is required
    // first.
    ASSERT_TRUE(tokens(listed).contains(token));
    for (const Json& p : listed["response"]["produits"])
        if (p["produit_token"] == token) {
            EXPECT_EQ(p["label"], "Carte fidélité");
            EXPECT_EQ(p["points"], 7);
            EXPECT_EQ(p["remise"], 1);
            // Teams are sent as bare tokens but come back as objects: "team-lille" returns with
            // its team_token and the user_token of its leader.
            ASSERT_EQ(p["destList"].size(), 1u);
            EXPECT_EQ(p["destList"][0]["team_token"], "team-lille");
            EXPECT_EQ(p["destList"][0]["user_token"], "u-tl-thomas");
        }
}

TEST_F(CatalogueActionsTest, ABodyThatDoesNotFitIsRefusedAndNothingIsStored)
{
    struct Case {
        const char* what;
        Json changes;
    };
    // Each row breaks one field of an otherwise valid body, so the refusal can be put down to that
    // field. The sizes sit just past their limits: 26 for 25, 501 for 500, and 2147483648 for
    // 2147483647. 4294967296 is 2^32, which would become 0 if cut to 32 bits and then pass as a
    // valid number of points.
    const Case cases[] = {
        {"an empty name", {{"label", "   "}}},
        {"a name over 25 characters", {{"label", std::string(26, 'a')}}},
        {"points beyond 2^31 - 1", {{"points", "2147483648"}}},
        {"points that wrap to 0", {{"points", 4294967296LL}}},
        {"negative stars", {{"groseilles", -1}}},
        {"a description over 500 characters", {{"description", std::string(501, 'd')}}},
        {"a flag of 2", {{"remise", 2}}},
        {"a team of no circle", {{"destList", Json::array({"team-elsewhere"})}}},
        {"another circle", {{"circle_token", "circle-other"}}},
    };
    // Keeps the whole reply, so the comparison at the end also catches a change to an existing
    // product, not just an added one.
    const auto before = ask(QStringLiteral("produit_listforceo"), kHead, {{QStringLiteral("circle_token"), kCircle}});
    for (const Case& c : cases) {
        const Json reply = ask(QStringLiteral("produit_newfromceo"), kHead, {}, newProduct(c.changes));
        EXPECT_EQ(reply["success"], false) << c.what;
    }
    // The body is the valid default here, so the caller's role is what gets it refused.
    EXPECT_EQ(ask(QStringLiteral("produit_newfromceo"), kThomas, {}, newProduct())["success"], false) << "a team leader";
    EXPECT_EQ(ask(QStringLiteral("produit_listforceo"), kHead, {{QStringLiteral("circle_token"), kCircle}}), before);
}

TEST_F(CatalogueActionsTest, AnUpdateChangesTheProductAndADeletionTakesItOutOfEveryList)
{
    const std::string token = created();
    // An update sends the full body again with the token added, not just the changed fields. The
    // empty destList removes Lille, and region_token names the group instead.
    Json changed = newProduct({{"produit_token", token}, {"description", "Nouvelle carte."}, {"tl_only", "1"},
                               {"destList", Json::array()}, {"region_token", "group-north"}});
    const Json updated = ask(QStringLiteral("produit_update"), kHead, {}, changed);
    ASSERT_EQ(updated["success"], true) << updated.dump();
    EXPECT_EQ(updated["response"]["produit"]["description"], "Nouvelle carte.");
    // Sent as the text "1" and returned as the number 1: the server converts flags before it
    // stores them.
    EXPECT_EQ(updated["response"]["produit"]["tl_only"], 1);
    EXPECT_FALSE(addActionList(kJulie, "team-lille").contains(token)) << "reserved to team leaders now";

    // Comes before the successful deletion, while the product still exists, so the refusal is
    // about the role and not about a missing product.
    EXPECT_EQ(ask(QStringLiteral("produit_delete"), kThomas, {}, Json{{"produit_token", token}})["success"], false);
    EXPECT_EQ(ask(QStringLiteral("produit_delete"), kHead, {}, Json{{"produit_token", "prod-unknown"}})["success"], false);
    EXPECT_EQ(ask(QStringLiteral("produit_delete"), kHead, {}, Json{{"produit_token", token}})["success"], true);
    EXPECT_FALSE(tokens(ask(QStringLiteral("produit_listforceo"), kHead, {{QStringLiteral("circle_token"), kCircle}}))
                     .contains(token));
    // The body is the one accepted above. An update does not bring a deleted product back.
    EXPECT_EQ(ask(QStringLiteral("produit_update"), kHead, {}, changed)["success"], false) << "a deleted product";
}

TEST_F(CatalogueActionsTest, TheActionsListCountsTheActionsOfItsScopeAndPeriod)
{
    const auto sale = [this](const Member& seller, const char* sellerToken, const char* team, const QDateTime& when) {
        const Json body{{"produits", Json::array({{{"produit_token", "prod-rdv"}, {"quantity", 1}, {"remise", 0},
                                                   {"pict_token", "none"}, {"description", ""}}})},
                        {"seller", sellerToken},
                        {"team_token", team},
                        {"date", when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString()}};
        // A failed ASSERT here leaves the lambda but not the test, which then goes on to the
        // counts.
        ASSERT_EQ(ask(QStringLiteral("vente_post"), seller, {}, body)["success"], true);
    };
    // Read once so that the three sales share one reference time.
    const QDateTime now = QDateTime::currentDateTime();
    sale(kJulie, "u-dc-julie", "team-lille", now);
    sale(kEmma, "u-dc-emma", "team-rouen", now);
    // Lies outside both periods asked for Julie's team, so it would show as 2 instead of 1 if
    // dates were ignored.
    sale(kJulie, "u-dc-julie", "team-lille", now.addYears(-2));

    const Fields lille{{QStringLiteral("team_token"), QStringLiteral("team-lille")}, {QStringLiteral("byTeam"), QStringLiteral("1")}};
    const Fields north{{QStringLiteral("group_token"), QStringLiteral("group-north")}, {QStringLiteral("byGroup"), QStringLiteral("1")}};
    const Fields circle{{QStringLiteral("byCircle"), QStringLiteral("1")}};
    EXPECT_EQ(nbrOf(counts(kJulie, lille), "prod-rdv"), 1);
    EXPECT_EQ(nbrOf(counts(kJulie, lille, "a"), "prod-rdv"), 1) << "the sale of two years ago counts in no period";
    // The north group holds Lille and Rouen, so Julie's and Emma's sales add up to 2.
    EXPECT_EQ(nbrOf(counts(kNadia, north), "prod-rdv"), 2);
    EXPECT_EQ(nbrOf(counts(kHead, circle, "m"), "prod-rdv"), 2);
    // This action returns its products under "list", not "produits", hence the second argument.
    EXPECT_FALSE(tokens(counts(kJulie, lille), "list").contains("prod-formation")) << "reserved to team leaders";

    // Outside the caller's scope, or an unknown period.
    EXPECT_EQ(counts(kEmma, lille)["success"], false);
    EXPECT_EQ(counts(kLouis, north)["success"], false);
    EXPECT_EQ(counts(kThomas, circle)["success"], false);
    // The same caller and scope succeeded above, so the unknown period is the reason for the
    // refusal.
    EXPECT_EQ(counts(kJulie, lille, "x")["success"], false);
}

}  // namespace
}  // namespace server_test
