// The sales actions: the add-action catalogue, recording, listing, deleting and
// exporting actions, each within the caller's circle and scope.

#include "harness/ServerFixture.h"

#include <map>
#include <set>

namespace server_test {
namespace {

// Requests are signed straight from the stored signing value, without a sign-in. All of them go
// through ask: post records a sale built by sale and line, actionsOf lists what was stored, and
// weekPoints reads the rep's board. A typical test records as one member, reads back as the same
// or another, and checks that a refused request has left nothing behind. The fixture starts the
// server before each test.
struct Member {
    QString userToken;
    QByteArray signingValue;
};

const Member kJulie{kRepToken, hexDigest(QCryptographicHash::Sha1, kRepCode.toUtf8())};  // rep, Lille
const Member kEmma{QStringLiteral("u-dc-emma"), hexDigest(QCryptographicHash::Sha1, QByteArrayLiteral("DemoRep00003"))};
// Thomas signs with a strong hash, while the other members here sign with the SHA-1 digest of
// their code.
const Member kThomas{kLeadToken, kLeadStrongHash};  // team leader, Lille
const Member kInes{QStringLiteral("u-tl-ines"), hexDigest(QCryptographicHash::Sha1, QByteArrayLiteral("DemoLead0002"))};
const Member kLouis{QStringLiteral("u-grp-louis"), hexDigest(QCryptographicHash::Sha1, QByteArrayLiteral("DemoGroup002"))};

// Quantity and discount are Json so that a test can send text such as "007" or a number such as 3,
// and both forms are accepted. The defaults mean no discount and no photo, which is what gets a
// photo product refused.
Json line(const char* product, Json quantity, Json remise = 0, const char* pict = "none")
{
    return Json{{"produit_token", product}, {"quantity", std::move(quantity)}, {"remise", std::move(remise)},
                {"pict_token", pict}, {"description", "posé"}};
}

// Lines are handed over as Json::array(...), so that a single line, or none, still makes an array.
// The date is fixed, and the bad-date case overwrites it afterwards.
Json sale(const char* seller, const char* team, Json lines)
{
    return Json{{"produits", std::move(lines)}, {"seller", seller}, {"team_token", team}, {"date", "2026-03-05 09:07:04"}};
}

class SalesActionsTest : public ServerFixture {
protected:
    void SetUp() override
    {
        ServerFixture::SetUp();
        startServer();
    }
    // The hash is made from the action, the token and the signing value, so it is worked out anew
    // for each request. Reading actions pass params and leave the body null; recording and
    // deleting pass a body.
    Json ask(const QString& action, const Member& member, const Fields& params = {}, const Json& data = nullptr)
    {
        const QByteArray hash = requestHash(server::Edition::Tolvane, action, member.userToken, member.signingValue);
        return postAction(action, member.userToken, hash, params, data).json();
    }
    Json post(const Member& member, const Json& body) { return ask(QStringLiteral("vente_post"), member, {}, body); }
    // Lists the same period, "s", that weekPoints reads, so the rows and the points can be set
    // side by side.
    Json actionsOf(const Member& member, const char* dest)
    {
        return ask(QStringLiteral("vente_actionsbyuser"), member,
                   {{QStringLiteral("dest_user_token"), QString::fromLatin1(dest)},
                    {QStringLiteral("produit_token"), QString()}, {QStringLiteral("period"), QStringLiteral("s")}});
    }
    // This read is itself a poll of the server, and not a neutral one: the tests expect 3 points
    // of live gain by the second call. An extra call between two readings would upset the sums
    // that depend on it.
    long long weekPoints(const Member& member)
    {
        const Json reply = ask(QStringLiteral("server_updated"), member, {{QStringLiteral("period"), QStringLiteral("s")}});
        return reply["response"]["dc_board"]["score"]["current"]["current"].get<long long>();
    }
};

TEST_F(SalesActionsTest, TheCatalogueKeepsTheReservedProductsForManagersWhateverTheQuerySays)
{
    // Collects product tokens, not the label texts. A set is enough, as only presence matters.
    const auto labels = [](const Json& reply) {
        std::set<std::string> out;
        for (const Json& product : reply["response"]["produits"])
            out.insert(product["produit_token"].get<std::string>());
        return out;
    };
    // Both members send this same query with tl_only set, so it is the caller's role, not the
    // parameter, that decides whether prod-formation is listed.
    const Fields repAsks{{QStringLiteral("team_token"), QStringLiteral("team-lille")}, {QStringLiteral("tl_only"), QStringLiteral("1")}};
    const Json rep = ask(QStringLiteral("produit_listfordc"), kJulie, repAsks);
    ASSERT_EQ(rep["success"], true) << rep.dump();
    EXPECT_FALSE(labels(rep).contains("prod-formation"));
    // Shows that the rep's list is filtered and not simply empty; the check of the first product
    // below needs at least one entry.
    EXPECT_TRUE(labels(rep).contains("prod-vitrine"));
    EXPECT_TRUE(labels(ask(QStringLiteral("produit_listfordc"), kThomas, repAsks)).contains("prod-formation"));

    const Json product = rep["response"]["produits"][0];
    for (const char* key : {"label", "points", "prix", "groseilles", "description", "tl_only", "avec_photo", "avec_remise", "pellum_product"})
        EXPECT_TRUE(product.contains(key)) << key;

    // A team that is not known is refused, not answered with an empty catalogue.
    const Json foreign = ask(QStringLiteral("produit_listfordc"), kJulie, {{QStringLiteral("team_token"), QStringLiteral("team-elsewhere")}});
    EXPECT_EQ(foreign["success"], false);
}

TEST_F(SalesActionsTest, ARecordedActionIsListedAndCountsOnTheRepsBoard)
{
    // The first poll has to come before the sale, as the final check is on the difference.
    const long long before = weekPoints(kEmma);
    // Quantity and discount go as text, with leading zeros, and the stored quantity below must be
    // the number 7.
    const Json reply = post(kEmma, sale("u-dc-emma", "team-rouen", Json::array({line("prod-premium", "007", "5")})));
    ASSERT_EQ(reply["success"], true) << reply.dump();

    const Json rows = actionsOf(kEmma, "")["response"]["actions"];
    // One sale with one line gives two rows: a head with the totals, then a body for the line.
    ASSERT_EQ(rows.size(), 2u) << rows.dump();
    EXPECT_EQ(rows[0]["type"], "head");
    EXPECT_EQ(rows[0]["total_actions"], 1);
    EXPECT_EQ(rows[0]["position_action"], 0);
    // At 25 points each, seven make 175, and the 5 percent discount leaves 166.25. The client
    // sends no total, so the figure can only come from the server.
    EXPECT_DOUBLE_EQ(rows[0]["total_points"].get<double>(), 25.0 * 7 / 100 * 95);  // the server's own totals
    EXPECT_EQ(rows[1]["type"], "body");
    EXPECT_EQ(rows[1]["label"], "Contrat Premium");
    EXPECT_EQ(rows[1]["quantite"], 7);
    EXPECT_EQ(rows[1]["user_token"], "u-dc-emma");
    // Head and body carry the same vente_token, which ties a line to its sale.
    EXPECT_EQ(rows[1]["vente_token"], rows[0]["vente_token"]);

    // 166.25 rounded, beside the live gain of the second poll (3 points).
    EXPECT_EQ(weekPoints(kEmma), before + 166 + 3);
}

// The app sends every attempt of one action with one client action id: a resend is
// answered with the stored sale and counts once; another id, or none, is a new sale.
TEST_F(SalesActionsTest, AResentClientActionIdIsStoredOnceAndCountsOnceOnTheBoard)
{
    const long long before = weekPoints(kEmma);
    // Two at 25 points with no discount make 50, the gain expected once on the board.
    Json body = sale("u-dc-emma", "team-rouen", Json::array({line("prod-premium", "2")}));
    body["client_action_id"] = "5f0c1e2a-0000-4000-8000-00000000a001";
    const Json first = post(kEmma, body);
    // The body is the same to the last field, as in a resend after a lost answer; it must succeed,
    // not be refused as a duplicate.
    const Json again = post(kEmma, body);
    ASSERT_EQ(first["success"], true) << first.dump();
    ASSERT_EQ(again["success"], true) << again.dump();
    // Equal tokens show that the second answer names the sale already stored.
    EXPECT_EQ(again["response"]["vente_token"], first["response"]["vente_token"]);
    EXPECT_EQ(actionsOf(kEmma, "")["response"]["actions"].size(), 2u);  // one head, one body
    EXPECT_EQ(weekPoints(kEmma), before + 50 + 3);                       // one sale, one live gain

    // Same content under a new id: the id alone tells a new sale from a resend.
    body["client_action_id"] = "5f0c1e2a-0000-4000-8000-00000000a002";
    ASSERT_EQ(post(kEmma, body)["success"], true);
    // Without an id nothing links two equal posts, so both of the following are stored.
    body.erase("client_action_id");
    ASSERT_EQ(post(kEmma, body)["success"], true);
    ASSERT_EQ(post(kEmma, body)["success"], true);
    // Four sales by now, one for each of the two ids and two without, at two rows each.
    EXPECT_EQ(actionsOf(kEmma, "")["response"]["actions"].size(), 8u);
}

TEST_F(SalesActionsTest, ActionsOutsideTheCallersScopeOrRulesAreRefusedAndNotStored)
{
    // Most rows sell prod-rdv in Rouen as Emma, a sale that is accepted elsewhere with quantity
    // "1", so the refusal comes from the one thing the row changes. "1e308" would pass as a number
    // but is not made of digits, and "000" is all digits but amounts to zero.
    const struct {
        const char* why;
        Member caller;
        Json body;
    } cases[] = {
        {"a rep for another rep", kJulie, sale("u-dc-hugo", "team-lille", Json::array({line("prod-rdv", "1")}))},
        {"a team leader for another team", kThomas, sale("u-dc-emma", "team-rouen", Json::array({line("prod-rdv", "1")}))},
        {"a group manager for another group", kLouis, sale("u-dc-emma", "team-rouen", Json::array({line("prod-rdv", "1")}))},
        {"another team than the seller's", kEmma, sale("u-dc-emma", "team-lille", Json::array({line("prod-rdv", "1")}))},
        {"a reserved product by a rep", kEmma, sale("u-dc-emma", "team-rouen", Json::array({line("prod-formation", "1")}))},
        {"a photo product without photo", kEmma, sale("u-dc-emma", "team-rouen", Json::array({line("prod-vitrine", "1")}))},
        {"quantity zero", kEmma, sale("u-dc-emma", "team-rouen", Json::array({line("prod-rdv", "000")}))},
        {"quantity of seven digits", kEmma, sale("u-dc-emma", "team-rouen", Json::array({line("prod-rdv", "1000000")}))},
        {"quantity not digits", kEmma, sale("u-dc-emma", "team-rouen", Json::array({line("prod-rdv", "1e308")}))},
        {"discount where none is allowed", kEmma, sale("u-dc-emma", "team-rouen", Json::array({line("prod-rdv", "1", "10")}))},
        {"discount of three digits", kEmma, sale("u-dc-emma", "team-rouen", Json::array({line("prod-premium", "1", "100")}))},
        {"no lines", kEmma, sale("u-dc-emma", "team-rouen", Json::array())},
        {"a bad date", kEmma, [] { Json s = sale("u-dc-emma", "team-rouen", Json::array({line("prod-rdv", "1")})); s["date"] = "5 mars"; return s; }()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(post(c.caller, c.body)["success"], false) << c.why;
    // Emma and Hugo are the only sellers named in the cases, so their two lists cover whatever
    // could have been stored by mistake.
    EXPECT_TRUE(actionsOf(kEmma, "")["response"]["actions"].empty());
    EXPECT_TRUE(actionsOf(kJulie, "u-dc-hugo")["response"]["actions"].empty());

    // The same team leader records for a rep of the team.
    EXPECT_EQ(post(kThomas, sale("u-dc-hugo", "team-lille", Json::array({line("prod-rdv", 3)})))["success"], true);
}

// Any member may list a product's actions in a team or a group of the own circle: the
// heads numbered within the list, then only the product's lines, naming their sellers.
TEST_F(SalesActionsTest, AProductsActionsInATeamOrAGroupListTheLinesOfThatProductWithTheirSellers)
{
    // Emma's sale mixes two products, so that the list for prod-rdv has a line to leave out.
    ASSERT_EQ(post(kEmma, sale("u-dc-emma", "team-rouen", Json::array({line("prod-rdv", "1"), line("prod-premium", "1")})))
                  ["success"], true);
    ASSERT_EQ(post(kThomas, sale("u-dc-hugo", "team-lille", Json::array({line("prod-rdv", "4")})))["success"], true);
    // A sale without prod-rdv: Julie must not turn up among the sellers of the north.
    ASSERT_EQ(post(kThomas, sale("u-dc-julie", "team-lille", Json::array({line("prod-premium", "1")})))["success"], true);
    // byGroup is derived as the opposite of byTeam, "1" giving "0" and "0" giving "1", so each
    // query asks for exactly one kind of scope. The key must fit it: team_token with "1",
    // group_token with "0".
    const auto byProduct = [&](const char* product, const char* byTeam, const char* key, const char* token) {
        return ask(QStringLiteral("vente_actionsbyproduittoken"), kJulie,
                   {{QStringLiteral("period"), QStringLiteral("s")}, {QStringLiteral("produit_token"), QString::fromLatin1(product)},
                    {QStringLiteral("byTeam"), QString::fromLatin1(byTeam)},
                    {QStringLiteral("byGroup"), QString::fromLatin1(byTeam[0] == '1' ? "0" : "1")},
                    {QString::fromLatin1(key), QString::fromLatin1(token)}});
    };

    const Json rouen = byProduct("prod-rdv", "1", "team_token", "team-rouen");
    ASSERT_EQ(rouen["success"], true) << rouen.dump();
    const Json& rows = rouen["response"]["actions"];
    // One head and one line: the prod-premium line of the same sale is missing.
    ASSERT_EQ(rows.size(), 2u) << rows.dump();
    EXPECT_EQ(rows[0]["type"], "head");
    EXPECT_EQ(rows[0]["label"], "Rendez-vous client");
    EXPECT_EQ(rows[0]["total_actions"], 1);
    EXPECT_EQ(rows[0]["position_action"], 0);
    // Lines are typed "body_action" here and "body" in the list by user. They also name the seller
    // and the team, since several people may appear.
    EXPECT_EQ(rows[1]["type"], "body_action");
    EXPECT_EQ(rows[1]["label"], "Rendez-vous client");
    EXPECT_EQ(rows[1]["firstname"], "Emma");
    EXPECT_EQ(rows[1]["lastname"], "Garnier");
    EXPECT_EQ(rows[1]["team_name"], "Rouen");
    EXPECT_EQ(rows[1]["quantite"], 1);
    EXPECT_EQ(rows[1]["user_token"], "u-dc-emma");
    EXPECT_EQ(rows[1]["vente_token"], rows[0]["vente_token"]);

    // The group takes in both Rouen and Lille, so sales from two teams meet in one list.
    const Json north = byProduct("prod-rdv", "0", "group_token", "group-north")["response"]["actions"];
    std::set<std::string> sellers;
    for (const Json& row : north)
        if (row["type"] == "body_action")
            sellers.insert(row["user_token"].get<std::string>());
    EXPECT_EQ(sellers, (std::set<std::string>{"u-dc-emma", "u-dc-hugo"}));
    // Two sales with one matching line each: two heads and two lines.
    ASSERT_EQ(north.size(), 4u);
    EXPECT_EQ(north[0]["total_actions"], 2);
    EXPECT_TRUE(byProduct("prod-rdv", "0", "group_token", "group-south")["response"]["actions"].empty());

    // An unknown team, group or product is refused outright.
    EXPECT_EQ(byProduct("prod-rdv", "1", "team_token", "team-elsewhere")["success"], false);
    EXPECT_EQ(byProduct("prod-rdv", "0", "group_token", "group-elsewhere")["success"], false);
    EXPECT_EQ(byProduct("prod-unknown", "1", "team_token", "team-rouen")["success"], false);
    // Written out by hand because byProduct cannot switch both scopes off.
    const Json neither = ask(QStringLiteral("vente_actionsbyproduittoken"), kJulie,
                             {{QStringLiteral("produit_token"), QStringLiteral("prod-rdv")},
                              {QStringLiteral("byTeam"), QStringLiteral("0")}, {QStringLiteral("byGroup"), QStringLiteral("0")}});
    EXPECT_EQ(neither["success"], false);
}

TEST_F(SalesActionsTest, OnlyAManagerOverTheSellerDeletesAnAction)
{
    ASSERT_EQ(post(kEmma, sale("u-dc-emma", "team-rouen", Json::array({line("prod-rdv", "2")})))["success"], true);
    // The first row is the head, and its vente_token is what vente_delete takes.
    const std::string token = actionsOf(kEmma, "")["response"]["actions"][0]["vente_token"].get<std::string>();
    const Json body{{"vente_token", token}};

    EXPECT_EQ(ask(QStringLiteral("vente_delete"), kEmma, {}, body)["success"], false);    // the rep herself
    EXPECT_EQ(ask(QStringLiteral("vente_delete"), kThomas, {}, body)["success"], false);  // another team's leader
    EXPECT_EQ(ask(QStringLiteral("vente_delete"), kLouis, {}, body)["success"], false);   // another group's manager
    // The sale is still whole, head and line, after three refusals.
    EXPECT_EQ(actionsOf(kEmma, "")["response"]["actions"].size(), 2u);

    EXPECT_EQ(ask(QStringLiteral("vente_delete"), kInes, {}, body)["success"], true);  // Rouen's leader
    EXPECT_TRUE(actionsOf(kEmma, "")["response"]["actions"].empty());
    // Deleting twice is an error the second time, even for the leader who was allowed the first.
    EXPECT_EQ(ask(QStringLiteral("vente_delete"), kInes, {}, body)["success"], false);  // gone
}

TEST_F(SalesActionsTest, TheExportGoesOnlyToTheCallersOwnAddressInTheOwnCircle)
{
    // Only the circle and the address vary, so each refusal below differs from the accepted export
    // in a single value.
    const auto exportAs = [&](const char* circle, const char* email) {
        return ask(QStringLiteral("vente_export"), kJulie,
                   {{QStringLiteral("circle_token"), QString::fromLatin1(circle)},
                    {QStringLiteral("team_token"), QStringLiteral("team-lille")},
                    {QStringLiteral("email"), QString::fromLatin1(email)},
                    {QStringLiteral("byTeam"), QStringLiteral("0")}, {QStringLiteral("byUser"), QStringLiteral("1")}});
    };
    EXPECT_EQ(exportAs("circle-demo", "julie.petit@demo-circle.test")["success"], true);
    EXPECT_EQ(exportAs("circle-demo", "someone@elsewhere.test")["success"], false);
    EXPECT_EQ(exportAs("circle-other", "julie.petit@demo-circle.test")["success"], false);
}

TEST_F(SalesActionsTest, WhoRecordedAProductCountsTheActionsUnderEachPersonOfTheCallersScope)
{
    // The two sales have quantities 1 and 2 so that counting actions, which gives 2, can be told
    // from adding quantities, which would give 3.
    ASSERT_EQ(post(kEmma, sale("u-dc-emma", "team-rouen", Json::array({line("prod-rdv", "1")})))["success"], true);
    ASSERT_EQ(post(kEmma, sale("u-dc-emma", "team-rouen", Json::array({line("prod-rdv", "2")})))["success"], true);
    const auto byAction = [&](const Member& member, const char* level) {
        return ask(QStringLiteral("user_listbyaction"), member,
                   {{QStringLiteral("byProduitToken"), QStringLiteral("1")}, {QStringLiteral("produitToken"), QStringLiteral("prod-rdv")},
                    {QStringLiteral("groupToken"), QString()}, {QStringLiteral("level"), QString::fromLatin1(level)},
                    {QStringLiteral("getAllUsers"), QStringLiteral("2")}, {QStringLiteral("circleToken"), QStringLiteral("circle-demo")}});
    };
    std::map<std::string, long long> leaders;
    // The reply needs a name of its own: looping straight over a part of a temporary would, before
    // C++23, read it after it is destroyed.
    const Json leadersReply = byAction(kInes, "2");
    for (const Json& row : leadersReply["response"]["list"])
        leaders[row["user_token"].get<std::string>()] = row["actions"].get<long long>();
    // Emma's two sales count under her leader. The whole map is compared, so another leader in the
    // list would fail the test.
    EXPECT_EQ(leaders, (std::map<std::string, long long>{{"u-tl-ines", 2}}));  // her own team only
    std::map<std::string, long long> reps;
    const Json repsReply = byAction(kLouis, "1");
    for (const Json& row : repsReply["response"]["list"])
        reps[row["user_token"].get<std::string>()] = row["actions"].get<long long>();
    // People of the scope who recorded nothing are still listed, with 0, and Emma's sales in the
    // north do not show.
    EXPECT_EQ(reps, (std::map<std::string, long long>{{"u-dc-lea", 0}, {"u-dc-lucas", 0}, {"u-dc-paul", 0}}));  // the south's reps
    EXPECT_EQ(byAction(kEmma, "1")["success"], false);  // managers only
}

TEST_F(SalesActionsTest, TheDrillDownListGivesEachPersonOfTheLevelWithThePointsUnderIt)
{
    // The roles wanted are passed as extra fields, withDC for reps and withTL for leaders, and
    // added to a query that is otherwise the same. Each row is reduced to token and score.
    const auto drill = [&](const Member& member, const char* level, const char* team, Fields roles) {
        Fields params{{QStringLiteral("level"), QString::fromLatin1(level)}, {QStringLiteral("teamToken"), QString::fromLatin1(team)},
                      {QStringLiteral("circleToken"), QStringLiteral("circle-demo")}, {QStringLiteral("groupToken"), QString()},
                      {QStringLiteral("period"), QStringLiteral("s")}};
        params.append(roles);
        std::map<std::string, long long> rows;
        const Json reply = ask(QStringLiteral("user_listv3"), member, params);
        for (const Json& row : reply["response"]["list"])
            rows[row["user_token"].get<std::string>()] = row["score"].get<long long>();
        return rows;
    };
    const Fields reps{{QStringLiteral("withDC"), QStringLiteral("1")}};
    const Fields leadersOnly{{QStringLiteral("withTL"), QStringLiteral("1")}};
    // No sale is recorded in this test, so the scores are those the server starts with.
    EXPECT_EQ(drill(kThomas, "1", "team-lille", reps), (std::map<std::string, long long>{{"u-dc-hugo", 60}, {"u-dc-julie", 85}}));
    EXPECT_TRUE(drill(kThomas, "1", "team-rouen", reps).empty());  // not his team
    // A leader with no points under him is listed with 0, not left out.
    EXPECT_EQ(drill(kLouis, "2", "", leadersOnly), (std::map<std::string, long long>{{"u-tl-marc", 25}, {"u-tl-sophie", 40}, {"u-tl-vacancy", 0}}));
}

}  // namespace
}  // namespace server_test
