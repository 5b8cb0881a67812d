// server_updated and podium_get: the feeds of the dashboards, from the demo data.

#include "harness/ServerFixture.h"

namespace server_test {
namespace {

// A demo member and the value the member's requests are signed with.
struct Member {
    QString userToken;
    QByteArray signingValue;
};

const Member kJulie{kRepToken, hexDigest(QCryptographicHash::Sha1, kRepCode.toUtf8())};
const Member kThomas{kLeadToken, kLeadStrongHash};
const Member kNadia{QStringLiteral("u-grp-nadia"), hexDigest(QCryptographicHash::Sha1, QByteArrayLiteral("DemoGroup001"))};
const Member kCamille{QStringLiteral("u-ceo-camille"),
                      QByteArrayLiteral("4eab900780064370d5a563512e85cf8f759af5a22a5e92a9852f5d9da1c8e586")};
const Member kHugo{QStringLiteral("u-dc-hugo"),
                   QByteArrayLiteral("b4e4ffad6f4e8cc99e85005775768dce441e9b45f8b4321e7f110167862d933f")};

const Member kLouis{QStringLiteral("u-grp-louis"), hexDigest(QCryptographicHash::Sha1, QByteArrayLiteral("DemoGroup002"))};

// The three measures by their wire suffix, and the team leader's progression keys.
constexpr const char* kMeasures[] = {"actions", "points", "groseilles"};
constexpr const char* kProgressionKeys[] = {"sales", "points", "groseilles"};

Json::json_pointer pointer(const std::string& path)
{
    return Json::json_pointer(path);
}

bool isNumberAt(const Json& record, const std::string& path)
{
    return record.contains(pointer(path)) && record.at(pointer(path)).is_number();
}

bool isTextAt(const Json& record, const std::string& path)
{
    return record.contains(pointer(path)) && record.at(pointer(path)).is_string();
}

long long numberAt(const Json& record, const std::string& path)
{
    return isNumberAt(record, path) ? record.at(pointer(path)).get<long long>() : -1;
}

// The manager boards: each poll's key, the scope's reps and teams (the team leader's
// team is ranked among the circle's four) and its points this week.
struct ManagerCase {
    Member member;
    const char* boardKey;
    long long reps;
    long long teams;
    long long points;
};
const ManagerCase kManagers[] = {{kThomas, "tl_board", 2, 4, 145},  // Lille: Julie 85, Hugo 60
                                 {kNadia, "grp_board", 3, 2, 255},  // Nord: Lille and Rouen (Emma 110)
                                 {kCamille, "ceo_board", 5, 4, 320}};

class PollActionsTest : public ServerFixture {
protected:
    void SetUp() override
    {
        ServerFixture::SetUp();
        startServer();
    }
    Json ask(const QString& action, const Member& member, const Fields& params = {})
    {
        return postSignedIn(action, member.userToken, member.signingValue, params).json();
    }
    Json poll(const Member& member, const QString& period = QStringLiteral("s"))
    {
        const Json reply = ask(QStringLiteral("server_updated"), member, {{QStringLiteral("period"), period}});
        EXPECT_EQ(reply.value("success", false), true) << reply.dump();
        return reply.value("response", Json::object());
    }
};

TEST_F(PollActionsTest, EachRoleGetsItsBoardAndTheCommonFeeds)
{
    const struct {
        Member member;
        const char* boardKey;
    } cases[] = {{kJulie, "dc_board"}, {kThomas, "tl_board"}, {kNadia, "grp_board"}, {kCamille, "ceo_board"}};
    for (const auto& c : cases) {
        const Json response = poll(c.member);
        for (const char* key : {"dc_board", "tl_board", "grp_board", "ceo_board"})
            EXPECT_EQ(response.contains(key), std::string(key) == c.boardKey) << c.boardKey << " / " << key;
        for (const char* key : {"unread_messages", "unread_alerts", "parametres", "optional_labels"})
            EXPECT_TRUE(response.contains(key)) << c.boardKey << " / " << key;
        EXPECT_EQ(response["parametres"]["periods"], "s,m,t,a");
    }
}

// Julie scores 85 points this week against a record of 120 and an objective of 300;
// Emma, with 110, is the only rep above her.
TEST_F(PollActionsTest, RepBoardHoldsTheRepsFiguresAndPlace)
{
    const Json board = poll(kJulie)["dc_board"];
    EXPECT_EQ(board["score"]["current"]["current"], 85);
    EXPECT_EQ(board["score"]["record"]["record"], 120);
    EXPECT_EQ(board["objectif"], 300);
    EXPECT_EQ(board["position"]["position"], 2);
    EXPECT_EQ(board["position"]["positionRatio"], 5);
    EXPECT_EQ(board["stats"]["record"]["record"], 120);
    EXPECT_EQ(board["stats"]["moyenne"]["moyenne"], 82);
    EXPECT_EQ(board["stats"]["current"]["groseilles"], 4);
    // A longer period holds more.
    EXPECT_GT(poll(kJulie, QStringLiteral("a"))["dc_board"]["score"]["current"]["current"], 85);
}

// Every poll after the first adds 3 points and every third a star, so that a running
// app counts up; the record follows a score that passes it, the place and the average
// stay. Each rep has gains of their own.
TEST_F(PollActionsTest, RepBoardGainsWithEveryPoll)
{
    poll(kJulie);
    const Json second = poll(kJulie)["dc_board"];
    EXPECT_EQ(second["score"]["current"]["current"], 88);
    EXPECT_EQ(second["stats"]["current"]["points"], 88);
    EXPECT_EQ(second["stats"]["current"]["groseilles"], 4);
    for (int i = 0; i < 10; ++i)
        poll(kJulie);
    const Json later = poll(kJulie)["dc_board"];  // 12 gains
    EXPECT_EQ(later["score"]["current"]["current"], 121);
    EXPECT_EQ(later["score"]["record"]["record"], 121);
    EXPECT_EQ(later["stats"]["record"]["record"], 121);
    EXPECT_EQ(later["stats"]["current"]["groseilles"], 8);
    EXPECT_EQ(later["stats"]["moyenne"]["moyenne"], 82);
    EXPECT_EQ(later["position"]["positionRatio"], 5);
    EXPECT_EQ(poll(kHugo)["dc_board"]["score"]["current"]["current"], 60) << "Hugo's first poll";
}

TEST_F(PollActionsTest, ManagerBoardsCoverTheirScope)
{
    const Json team = poll(kThomas)["tl_board"];  // Lille: Julie 85 and Hugo 60
    EXPECT_EQ(team["reps"], 2);
    EXPECT_EQ(team["teams"], 4);
    EXPECT_EQ(team["stats"]["actions"]["current"]["current_points"], 145);
    EXPECT_EQ(team["position_points"], 1);
    EXPECT_EQ(team["stats"]["best_rep"]["current"]["current_points"]["user_token"], kRepToken.toStdString());
    EXPECT_EQ(team["stats"]["best_rep"]["current"]["current_points"]["points"], 85);
    EXPECT_TRUE(team["stats"]["best_rep"]["record"].contains("record_points"));
    EXPECT_TRUE(team["progression"].contains("sales"));
    EXPECT_FALSE(team["stats"].contains("best_team"));

    const Json group = poll(kNadia)["grp_board"];  // Nord: Lille and Rouen (Emma 110)
    EXPECT_EQ(group["reps"], 3);
    EXPECT_EQ(group["teams"], 2);
    EXPECT_EQ(group["stats"]["best_rep"]["current"]["current_points"]["firstname"], "Emma");
    EXPECT_TRUE(group["stats"]["best_rep"]["record"].contains("current_points"));
    const Json& bestTeam = group["stats"]["best_team"]["current"]["current_points"];
    EXPECT_EQ(bestTeam["team_name"], "Lille");
    EXPECT_EQ(bestTeam["user_token"], kLeadToken.toStdString());
    EXPECT_FALSE(group.contains("progression"));

    const Json circle = poll(kCamille)["ceo_board"];
    EXPECT_EQ(circle["reps"], 5);
    EXPECT_EQ(circle["teams"], 4);
}

// Every field a manager's dashboard reads, for all three measures, in the form of the
// role: the team leader's best rep keys its record and average by their own names, the
// other boards by the current figure's; only the team leader has positions and the
// progression, only the others the best team.
TEST_F(PollActionsTest, ManagerBoardsCarryEveryFieldInTheFormOfTheirRole)
{
    for (const ManagerCase& c : kManagers) {
        const bool teamLeader = std::string(c.boardKey) == "tl_board";
        const Json board = poll(c.member)[c.boardKey];
        SCOPED_TRACE(c.boardKey);
        EXPECT_EQ(numberAt(board, "/reps"), c.reps);
        EXPECT_EQ(numberAt(board, "/teams"), c.teams);
        EXPECT_EQ(board["stats"].contains("best_team"), !teamLeader);
        EXPECT_EQ(board.contains("progression"), teamLeader);
        EXPECT_EQ(board["stats"]["best_rep"]["record"].size(), 3u) << "one key per measure, in one form";
        EXPECT_EQ(board["stats"]["best_rep"]["moyenne"].size(), 3u);
        for (const std::string m : kMeasures) {
            SCOPED_TRACE(m);
            EXPECT_TRUE(isNumberAt(board, "/stats/actions/current/current_" + m));
            EXPECT_TRUE(isNumberAt(board, "/stats/actions/record/record_" + m));
            EXPECT_TRUE(isNumberAt(board, "/stats/actions/moyenne/moyenne_" + m));
            EXPECT_TRUE(isNumberAt(board, "/stats/prev/" + m));
            const std::string bestRep = "/stats/best_rep/current/current_" + m;
            for (const char* field : {"/firstname", "/lastname", "/user_token"})
                EXPECT_TRUE(isTextAt(board, bestRep + field)) << field;
            EXPECT_TRUE(isNumberAt(board, bestRep + "/" + m));
            const std::string recordKey = teamLeader ? "record_" : "current_";
            const std::string averageKey = teamLeader ? "moyenne_" : "current_";
            EXPECT_TRUE(isNumberAt(board, "/stats/best_rep/record/" + recordKey + m));
            EXPECT_TRUE(isNumberAt(board, "/stats/best_rep/moyenne/" + averageKey + m));
            EXPECT_EQ(isNumberAt(board, "/position_" + m), teamLeader);
            if (!teamLeader) {
                const std::string bestTeam = "/stats/best_team/current/current_" + m;
                for (const char* field : {"/team_name", "/team_token", "/user_token"})
                    EXPECT_TRUE(isTextAt(board, bestTeam + field)) << field;
                EXPECT_TRUE(isNumberAt(board, bestTeam + "/" + m));
                EXPECT_TRUE(isNumberAt(board, "/stats/best_team/record/current_" + m));
                EXPECT_TRUE(isNumberAt(board, "/stats/best_team/moyenne/current_" + m));
            }
            EXPECT_TRUE(isNumberAt(board, "/histo/" + m + "/max"));
            ASSERT_TRUE(board.contains(pointer("/histo/" + m + "/liste")));
            for (const Json& bar : board.at(pointer("/histo/" + m + "/liste")))
                EXPECT_TRUE(isNumberAt(bar, "/value"));
        }
        if (teamLeader)
            for (const std::string key : kProgressionKeys) {
                for (const char* field : {"/firstname", "/lastname"})
                    EXPECT_TRUE(isTextAt(board, "/progression/" + key + field)) << key << field;
                for (const char* field : {"/value", "/record", "/moyenne"})
                    EXPECT_TRUE(isNumberAt(board, "/progression/" + key + field)) << key << field;
            }
    }
}

// Every poll of a manager after the first gives each rep of the scope 1 sale, 3 points
// and every third a star: the totals, the best rep, the team leader's progression and
// the histogram's last bar grow with them, records follow, the previous period stays.
// The gains are the polling manager's own: the reps' boards and the other managers'
// boards are not moved by them.
TEST_F(PollActionsTest, ManagerBoardGainsWithEveryPollOfTheManager)
{
    const long long gains[] = {12, 36, 4};  // 12 gains: sales, points, stars per rep
    for (const ManagerCase& c : kManagers) {
        SCOPED_TRACE(c.boardKey);
        const Json first = poll(c.member)[c.boardKey];
        EXPECT_EQ(numberAt(first, "/stats/actions/current/current_points"), c.points) << "no other manager's gains";
        for (int i = 0; i < 11; ++i)
            poll(c.member);
        const Json later = poll(c.member)[c.boardKey];
        for (std::size_t i = 0; i < std::size(kMeasures); ++i) {
            const std::string m = kMeasures[i];
            SCOPED_TRACE(m);
            const std::string current = "/stats/actions/current/current_" + m;
            EXPECT_EQ(numberAt(later, current), numberAt(first, current) + c.reps * gains[i]);
            EXPECT_GE(numberAt(later, "/stats/actions/record/record_" + m), numberAt(later, current));
            EXPECT_EQ(numberAt(later, "/stats/prev/" + m), numberAt(first, "/stats/prev/" + m));
            const std::string bestRep = "/stats/best_rep/current/current_" + m + "/" + m;
            EXPECT_EQ(numberAt(later, bestRep), numberAt(first, bestRep) + gains[i]);
            if (std::string(c.boardKey) == "tl_board") {
                const std::string progression = std::string("/progression/") + kProgressionKeys[i] + "/value";
                EXPECT_EQ(numberAt(later, progression), numberAt(first, progression) + gains[i]);
            }
            const std::string histo = "/histo/" + m;
            EXPECT_EQ(later.at(pointer(histo + "/liste")).back()["value"], later.at(pointer(current)));
            EXPECT_GE(numberAt(later, histo + "/max"), numberAt(later, current));
        }
    }
    // Julie passes her record of 120 on Thomas's board (13 gains); his gains are not hers.
    const Json team = poll(kThomas)["tl_board"];
    EXPECT_EQ(team["stats"]["best_rep"]["current"]["current_points"]["points"], 124);
    EXPECT_EQ(team["stats"]["best_rep"]["record"]["record_points"], 124);
    EXPECT_EQ(poll(kJulie)["dc_board"]["score"]["current"]["current"], 85) << "Julie's first poll";
}

// A board covers the caller's own team, group or circle; the tokens the poll names
// (the dashboard's feed keys) neither widen nor move it.
TEST_F(PollActionsTest, ManagerBoardCoversTheCallersOwnScopeWhateverTokensThePollNames)
{
    const Fields elsewhere{{QStringLiteral("period"), QStringLiteral("s")},
                           {QStringLiteral("team_token"), QStringLiteral("team-nice")},
                           {QStringLiteral("group_token"), QStringLiteral("group-south")},
                           {QStringLiteral("circle_token"), QStringLiteral("circle-other")}};
    for (const ManagerCase& c : kManagers) {
        const Json board = ask(QStringLiteral("server_updated"), c.member, elsewhere)["response"][c.boardKey];
        EXPECT_EQ(numberAt(board, "/reps"), c.reps) << c.boardKey;
        EXPECT_EQ(numberAt(board, "/teams"), c.teams) << c.boardKey;
        EXPECT_EQ(numberAt(board, "/stats/actions/current/current_points"), c.points) << c.boardKey;
    }
}

TEST_F(PollActionsTest, HistogramOfEveryMeasureHasOneBarPerPastPeriodEndingWithTheCurrentOne)
{
    const struct {
        const char* period;
        std::size_t bars;
    } cases[] = {{"j", 30}, {"s", 20}, {"m", 12}, {"t", 4}, {"se", 4}, {"q", 3}, {"a", 3}};
    for (const auto& c : cases) {
        const Json board = poll(kCamille, QString::fromLatin1(c.period))["ceo_board"];
        for (const std::string m : kMeasures) {
            const Json& histo = board["histo"][m];
            ASSERT_EQ(histo["liste"].size(), c.bars) << c.period << " " << m;
            EXPECT_EQ(histo["liste"].back()["value"], board["stats"]["actions"]["current"]["current_" + m])
                << c.period << " " << m;
            for (const Json& bar : histo["liste"])
                EXPECT_LE(bar["value"].get<long long>(), histo["max"].get<long long>()) << c.period << " " << m;
        }
    }
}

TEST_F(PollActionsTest, UnreadMessagesAndAlertsAreTheMembersOwn)
{
    const Json thomas = poll(kThomas);
    EXPECT_EQ(thomas["unread_messages"], Json({{"nbr", 2}, {"user_token", "u-dc-hugo"}, {"pict_token", "pict-hugo"}}));
    EXPECT_EQ(thomas["unread_alerts"], Json::array());

    const Json julie = poll(kJulie);
    EXPECT_EQ(julie["unread_messages"], Json({{"nbr", 0}, {"user_token", ""}, {"pict_token", ""}}));

    const Json hugo = poll(kHugo)["unread_alerts"];
    ASSERT_EQ(hugo.size(), 1u);
    EXPECT_EQ(hugo[0]["notification_token"], "notif-1");
    EXPECT_EQ(hugo[0]["type"], "overtake");
    EXPECT_EQ(hugo[0]["link_token"], "u-dc-julie");
}

TEST_F(PollActionsTest, PollWithoutPeriodUsesTheMembersOwnAndRefusesAnUnknownOne)
{
    const Json own = ask(QStringLiteral("server_updated"), kJulie);
    EXPECT_EQ(own["response"]["dc_board"]["score"]["current"]["current"], 85);  // her period is "s"
    const Json unknown = ask(QStringLiteral("server_updated"), kJulie, {{QStringLiteral("period"), QStringLiteral("w")}});
    EXPECT_EQ(unknown["message"], "unknown period");
}

TEST_F(PollActionsTest, PodiumIsTheThreeBestRepsOfTheOwnCircle)
{
    const Fields week{{QStringLiteral("circle_token"), QStringLiteral("circle-demo")},
                      {QStringLiteral("today"), QStringLiteral("20260004")},
                      {QStringLiteral("period"), QStringLiteral("s")}};
    const Json reply = ask(QStringLiteral("podium_get"), kJulie, week);
    ASSERT_EQ(reply.value("success", false), true) << reply.dump();
    const Json& podium = reply["response"]["podium"];
    ASSERT_EQ(podium.size(), 3u);
    EXPECT_EQ(podium[0]["firstname"], "Emma");
    EXPECT_EQ(podium[1]["firstname"], "Julie");
    EXPECT_EQ(podium[2]["firstname"], "Hugo");

    const Json otherCircle = ask(QStringLiteral("podium_get"), kJulie,
                                 {{QStringLiteral("circle_token"), QStringLiteral("circle-other")},
                                  {QStringLiteral("period"), QStringLiteral("s")}});
    EXPECT_EQ(otherCircle["message"], "unknown circle");
}

}  // namespace
}  // namespace server_test
