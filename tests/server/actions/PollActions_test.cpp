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

TEST_F(PollActionsTest, HistogramHasOneBarPerPastPeriodEndingWithTheCurrentOne)
{
    const struct {
        const char* period;
        std::size_t bars;
    } cases[] = {{"j", 30}, {"s", 20}, {"m", 12}, {"t", 4}, {"se", 4}, {"q", 3}, {"a", 3}};
    for (const auto& c : cases) {
        const Json board = poll(kCamille, QString::fromLatin1(c.period))["ceo_board"];
        const Json& points = board["histo"]["points"];
        ASSERT_EQ(points["liste"].size(), c.bars) << c.period;
        EXPECT_EQ(points["liste"].back()["value"], board["stats"]["actions"]["current"]["current_points"]) << c.period;
        for (const Json& bar : points["liste"])
            EXPECT_LE(bar["value"].get<long long>(), points["max"].get<long long>()) << c.period;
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
