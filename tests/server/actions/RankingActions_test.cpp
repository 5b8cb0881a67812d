// ranking_list2, ranking_list3 and the two people searches: who is ranked, in which
// places, for which callers; places follow the stored figures.

#include "harness/ServerFixture.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <map>
#include <set>

namespace server_test {
namespace {

// Ranking requests are all signed as one rep, with the digest of her code, so no sign-in is
// needed. rankingParams builds a full query, with swaps one value in a copy of it, asRep posts it,
// and places reduces the reply to numbers per user token. Tests then compare places between two
// replies, or before and after storePoints changes the database beneath the running server.
const QByteArray kRepSigningValue = hexDigest(QCryptographicHash::Sha1, kRepCode.toUtf8());

// Only context, level and team vary between callers; the rest is a query for weekly points in the
// demo circle. The absent group is sent as the text "null" and the absent search as "none", not as
// missing parameters.
Fields rankingParams(const QString& context, const QString& level, const QString& team = QStringLiteral("team-lille"))
{
    return {{QStringLiteral("rankingMode"), QStringLiteral("score")}, {QStringLiteral("type"), QStringLiteral("points")},
            {QStringLiteral("period"), QStringLiteral("s")},          {QStringLiteral("teamToken"), team},
            {QStringLiteral("circleToken"), QStringLiteral("circle-demo")},
            {QStringLiteral("destUserToken"), kRepToken},             {QStringLiteral("groupToken"), QStringLiteral("null")},
            {QStringLiteral("context"), context},                     {QStringLiteral("produitToken"), QString()},
            {QStringLiteral("fonctionToken"), QStringLiteral("fonction-field")},
            {QStringLiteral("level"), level},                         {QStringLiteral("search_criteria"), QStringLiteral("none")}};
}

// Works on its own copy, so one base query can serve several variants. It replaces but never adds:
// a key that is not in params gives the query back unchanged, so a misspelt key would test the
// base query instead.
Fields with(Fields params, const QString& key, const QString& value)
{
    // The binding must be a reference, or the new value would go into a copy of the pair.
    for (auto& [name, old] : params)
        if (name == key)
            old = value;
    return params;
}

// user token -> {position, real_position, value}
std::map<std::string, std::array<long long, 3>> places(const Json& reply)
{
    // Keyed by token, so a check can look a person up without relying on the order of the reply.
    // An entry without a value counts as 0, while both positions are required.
    std::map<std::string, std::array<long long, 3>> out;
    for (const auto& [token, entry] : reply["response"]["rankingList"].items())
        out[token] = {entry["position"].get<long long>(), entry["real_position"].get<long long>(),
                      entry.value("value", 0LL)};
    return out;
}

class RankingActionsTest : public ServerFixture {
protected:
    // The server is started here, after the base set-up, so the tests can post at once.
    void SetUp() override
    {
        ServerFixture::SetUp();
        startServer();
    }
    Json asRep(const QString& action, const Fields& params)
    {
        return postSignedIn(action, kRepToken, kRepSigningValue, params).json();
    }
    // Writes a rep's weekly points straight into the stored figures.
    void storePoints(const QString& userToken, int points)
    {
        {
            // A named connection leaves Qt's default one alone. The inner block ends the life of
            // db and query before removeDatabase, since Qt warns about a connection that is still
            // in use when it is removed.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("ranking-test"));
            db.setDatabaseName(dataDirectory() + QStringLiteral("/circle.sqlite"));
            ASSERT_TRUE(db.open());
            QSqlQuery query(db);
            // The period and measure match the "s" and "points" that rankingParams asks for. The
            // figure is replaced, not added to. An UPDATE that matches no row also succeeds, so it
            // is the rank read afterwards that shows the write took hold.
            query.prepare(QStringLiteral(
                "UPDATE scores SET current = ? WHERE user_token = ? AND period = 's' AND measure = 'points'"));
            query.addBindValue(points);
            query.addBindValue(userToken);
            ASSERT_TRUE(query.exec());
        }
        QSqlDatabase::removeDatabase(QStringLiteral("ranking-test"));
    }
};

TEST_F(RankingActionsTest, ATeamsRepsAreRankedBestFirstAndAStoredFigureMovesARep)
{
    const Json before = asRep(QStringLiteral("ranking_list2"), rankingParams(QStringLiteral("by_points_or_actions"), "1"));
    ASSERT_TRUE(before["success"].get<bool>()) << before.dump();
    auto list = places(before);
    // With fewer than two reps there would be no order to speak of.
    ASSERT_GE(list.size(), 2u);
    for (const auto& [token, place] : list)
        EXPECT_EQ(before["response"]["rankingList"][token]["user"]["team_token"], "team-lille") << token;
    const long long julieBefore = list.at("u-dc-julie")[0];

    // The server is already running: the next request has to rank by the new figure without a
    // restart.
    storePoints(kRepToken, 10'000);
    list = places(asRep(QStringLiteral("ranking_list2"), rankingParams(QStringLiteral("by_points_or_actions"), "1")));
    EXPECT_EQ(list.at("u-dc-julie")[0], 1);
    EXPECT_EQ(list.at("u-dc-julie")[1], 1);
    EXPECT_EQ(list.at("u-dc-julie")[2], 10'000);
    EXPECT_GE(julieBefore, 1);
}

TEST_F(RankingActionsTest, EachLevelRanksItsKindOfPerson)
{
    const struct {
        const char* action;
        const char* context;
        const char* level;
        const char* role;
    } rows[] = {
        {"ranking_list2", "by_points_or_actions", "2", "TL"},
        {"ranking_list2", "by_points_or_actions", "3", "GRP"},
        {"ranking_list2", "by_fonction", "3", "DC"},
        {"ranking_list3", "by_all_delegues", "4", "DC"},
    };
    // A role is expected in upper case here, "DC", where user_infos gives "dc".
    for (const auto& row : rows) {
        const Json reply = asRep(QString::fromLatin1(row.action),
                                 rankingParams(QString::fromLatin1(row.context), QString::fromLatin1(row.level)));
        ASSERT_TRUE(reply["success"].get<bool>()) << row.context << reply.dump();
        const Json& list = reply["response"]["rankingList"];
        ASSERT_FALSE(list.empty()) << row.context;
        // A set drops repeats, so shared slots show up as a smaller count: three people at 1, 2
        // and 2 would give two slots for three entries.
        std::set<long long> slotsTaken;
        for (const auto& [token, entry] : list.items()) {
            EXPECT_EQ(entry["user"]["role"], row.role) << row.context << " " << token;
            slotsTaken.insert(entry["position"].get<long long>());
        }
        EXPECT_EQ(slotsTaken.size(), list.size()) << "one person per slot";
        EXPECT_EQ(*slotsTaken.begin(), 1);
        // The head of the reply stays the caller, even when the list ranks leaders or group
        // managers.
        EXPECT_EQ(reply["response"]["head_user"]["user_token"], "u-dc-julie");
    }
}

TEST_F(RankingActionsTest, ASearchCriteriaAnswersThePartAroundThatPersonWithTheirRealRanks)
{
    const Fields all = rankingParams(QStringLiteral("by_all_delegues"), "4");
    const auto whole = places(asRep(QStringLiteral("ranking_list3"), all));
    // Same query as the whole list but for the search, so any difference in the answer comes from
    // search_criteria alone.
    const auto part =
        places(asRep(QStringLiteral("ranking_list3"), with(all, QStringLiteral("search_criteria"), kRepToken)));
    ASSERT_TRUE(part.count("u-dc-julie"));
    EXPECT_LE(part.size(), 11u);
    // Compares real_position, not position, with the whole list. Someone in the part who is
    // missing from the whole makes at() throw, which fails the test as well.
    for (const auto& [token, place] : part)
        EXPECT_EQ(place[1], whole.at(token)[1]) << token;
}

TEST_F(RankingActionsTest, AnotherCircleOrAnUnknownTeamOrMeasureIsRefused)
{
    // The first test gets this very query accepted, so each refusal below is due to the one value
    // changed.
    const Fields base = rankingParams(QStringLiteral("by_points_or_actions"), "1");
    for (const Fields& params : {with(base, QStringLiteral("circleToken"), QStringLiteral("circle-other")),
                                 with(base, QStringLiteral("teamToken"), QStringLiteral("team-elsewhere")),
                                 with(base, QStringLiteral("type"), QStringLiteral("euros"))}) {
        const Json reply = asRep(QStringLiteral("ranking_list2"), params);
        EXPECT_FALSE(reply["success"].get<bool>()) << reply.dump();
    }
}

TEST_F(RankingActionsTest, SearchesFindNamesInTheirScopeCaseBlind)
{
    // The upper-case "JUL" has to find Julie. The same fields serve user_searchuser further down.
    const Fields byFonction{{QStringLiteral("search_team_token"), QStringLiteral("team-lille")},
                            {QStringLiteral("search_group_token"), QStringLiteral("null")},
                            {QStringLiteral("search_circle_token"), QStringLiteral("circle-demo")},
                            {QStringLiteral("search_value"), QStringLiteral("JUL")},
                            {QStringLiteral("search_level"), QStringLiteral("4")},
                            {QStringLiteral("search_fonction_token"), QStringLiteral("fonction-field")}};
    const Json found = asRep(QStringLiteral("user_searchuserbyfonction"), byFonction);
    ASSERT_TRUE(found["success"].get<bool>()) << found.dump();
    ASSERT_EQ(found["response"]["users"].size(), 1u);
    EXPECT_EQ(found["response"]["users"][0]["user_token"], "u-dc-julie");
    EXPECT_EQ(found["response"]["users"][0]["position"], 1);

    // Finding nobody is a success with an empty list; only a search outside the caller's circle is
    // refused.
    const Json none = asRep(QStringLiteral("user_searchuser"), with(byFonction, QStringLiteral("search_value"), "zzz"));
    ASSERT_TRUE(none["success"].get<bool>());
    EXPECT_TRUE(none["response"]["users"].empty());
    const Json refused = asRep(QStringLiteral("user_searchuser"),
                               with(byFonction, QStringLiteral("search_circle_token"), QStringLiteral("circle-x")));
    EXPECT_FALSE(refused["success"].get<bool>());
}

}  // namespace
}  // namespace server_test
