// The announcements' side of the server: alerts listed by the poll until their member
// closes them, alerts queued by a sale that passes someone and by the demo option,
// a member's place in the ranking with the neighbours, and a challenge's details.

#include "harness/ServerFixture.h"

#include "server/StandInServer.h"

namespace server_test {
namespace {

// Posts signed requests to a running server and checks the alerts, ranking places and challenge
// details that come back. A Member pairs a user token with the value its requests are signed with,
// and the fixture's helpers turn a Member into a parsed reply. Two tests record a large sale
// first, because passing someone in the ranking is what queues their alerts, and then read those
// alerts back through the poll. The last test replaces the fixture's server with one whose options
// queue alerts at start.
struct Member {
    QString userToken;
    QByteArray signingValue;
};

// Both reps sign with the hexadecimal SHA-1 of their access code, so the code itself stays out of
// the request hash's inputs.
const Member kJulie{kRepToken, hexDigest(QCryptographicHash::Sha1, kRepCode.toUtf8())};
const Member kEmma{QStringLiteral("u-dc-emma"), hexDigest(QCryptographicHash::Sha1, QByteArrayLiteral("DemoRep00003"))};

class AlertActionsTest : public ServerFixture {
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
    // Julie records 100 basic contracts: from fourth to first of the week.
    Json bigSale()
    {
        const Json sale{{"produits", Json::array({{{"produit_token", "prod-essentiel"}, {"quantity", 100}, {"remise", 0},
                                                   {"pict_token", "none"}, {"description", ""}}})},
                        {"seller", "u-dc-julie"}, {"team_token", "team-lille"}, {"date", "2026-03-05 09:07:04"}};
        const QString action = QStringLiteral("vente_post");
        // Goes through postAction because a sale carries a JSON body, which ask has no parameter
        // for. The hash is computed from the edition, action, user token and signing value; the
        // body is not part of it.
        return postAction(action, kJulie.userToken,
                          requestHash(server::Edition::Tolvane, action, kJulie.userToken, kJulie.signingValue), {}, sale)
            .json();
    }
    Json alertsOf(const Member& member)
    {
        // On a reply that is not const, a missing key reads as null, and null has size 0. A poll
        // without this field therefore looks like an empty list.
        return ask(QStringLiteral("server_updated"), member)["response"]["unread_alerts"];
    }
    Json close(const Member& member, const std::string& token)
    {
        return ask(QStringLiteral("notifications_close"), member,
                   {{QStringLiteral("notification_token"), QString::fromStdString(token)}});
    }
    Json place(const Member& member, const QString& asked)
    {
        // The query carries user_token twice, the caller's own and then the one asked about; the
        // server answers for the later one.
        return ask(QStringLiteral("ranking_classement"), member, {{QStringLiteral("user_token"), asked}});
    }
};

TEST_F(AlertActionsTest, AClosedAlertIsNeverListedAgainAndOnlyItsMemberClosesIt)
{
    ASSERT_TRUE(bigSale()["success"].get<bool>());
    const Json alerts = alertsOf(kJulie);
    // Must stop the test on failure: alerts is const, and indexing a const array past its end is
    // undefined.
    ASSERT_EQ(alerts.size(), 1u);
    const std::string token = alerts[0]["notification_token"];

    EXPECT_FALSE(close(kEmma, token)["success"].get<bool>()) << "another member's alert";
    // The refused close has to leave the alert in place, not just answer with a failure.
    EXPECT_EQ(alertsOf(kJulie).size(), 1u);
    EXPECT_TRUE(close(kJulie, token)["success"].get<bool>());
    EXPECT_TRUE(alertsOf(kJulie).empty());
    // Closing is not repeatable: the second close of the same token fails like one of an unknown
    // token.
    EXPECT_FALSE(close(kJulie, token)["success"].get<bool>()) << "closed already";
    EXPECT_FALSE(close(kJulie, "notif-unknown")["success"].get<bool>());
}

TEST_F(AlertActionsTest, ASaleThatPassesSomeoneGivesTheSellerOvertakeAndThePassedOneUndertake)
{
    const Json before = place(kJulie, kJulie.userToken)["response"];
    // prev_user is present when someone is ahead. Without that, the sale would pass nobody and the
    // checks below would prove nothing.
    ASSERT_TRUE(before.contains("prev_user")) << "Julie is not first before her sale";
    ASSERT_TRUE(bigSale()["success"].get<bool>());

    const Json after = place(kJulie, kJulie.userToken)["response"];
    EXPECT_EQ(after["position"], 1);
    EXPECT_FALSE(after.contains("prev_user"));
    ASSERT_EQ(after["next_user"]["user_token"], "u-dc-emma") << "the leader before the sale is right behind";

    const Json own = alertsOf(kJulie);
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0]["type"], "overtake");
    // In both alerts link_token names the member who receives it, not the other one involved.
    EXPECT_EQ(own[0]["link_token"], "u-dc-julie");
    const Json passed = alertsOf(kEmma);
    ASSERT_EQ(passed.size(), 1u);
    EXPECT_EQ(passed[0]["type"], "undertake");
    EXPECT_EQ(passed[0]["link_token"], "u-dc-emma");
    // Seen from the one passed, the seller is right ahead.
    EXPECT_EQ(place(kEmma, QStringLiteral("u-dc-emma"))["response"]["prev_user"]["user_token"], "u-dc-julie");
}

TEST_F(AlertActionsTest, ThePlaceAskedIsTheLaterUserTokenOfTheQueryAndStaysWithinTheCallersCircle)
{
    const Json reply = place(kJulie, QStringLiteral("u-dc-emma"));
    ASSERT_TRUE(reply["success"].get<bool>());
    EXPECT_EQ(reply["response"]["position"], 1) << "Emma leads the demo week";
    EXPECT_EQ(reply["response"]["next_user"]["firstname"], "Julie");
    EXPECT_FALSE(reply["response"]["next_user"]["pict_token"].get<std::string>().empty());
    // An unknown member is refused, not answered with an empty place.
    EXPECT_FALSE(place(kJulie, QStringLiteral("u-nobody"))["success"].get<bool>());
}

TEST_F(AlertActionsTest, AChallengesDetailsNameItsSubtitleItsCreatorsPictureAndItsWinners)
{
    const Json reply =
        ask(QStringLiteral("challenge_infos"), kJulie, {{QStringLiteral("challenge_token"), QStringLiteral("ch-lille-winter")}});
    ASSERT_TRUE(reply["success"].get<bool>());
    // Refers into reply, which therefore has to outlive it.
    const Json& challenge = reply["response"]["challenge"];
    EXPECT_EQ(challenge["subtitle"], "Hiver Lillois");
    EXPECT_EQ(challenge["creator_user_token"], "u-tl-thomas");
    EXPECT_FALSE(challenge["creator_pict_token"].get<std::string>().empty());
    ASSERT_EQ(reply["response"]["winners"].size(), 1u);
    EXPECT_EQ(reply["response"]["winners"][0]["user_name"], "Julie Petit");
    EXPECT_FALSE(ask(QStringLiteral("challenge_infos"), kJulie,
                     {{QStringLiteral("challenge_token"), QStringLiteral("challenge-none")}})["success"].get<bool>());
}

TEST_F(AlertActionsTest, TheDemoOptionQueuesEachTypeWithTheDataItsAnnouncementReads)
{
    // The running server is destroyed before its successor is built, so that two servers do not
    // work on the same data directory at once.
    server_.reset();
    // An entry is a type, optionally followed by a colon and the access code of the member it is
    // for. Emma receives the three entries without a code and the one with hers; the entry whose
    // code belongs to nobody yields nothing and does not keep the server from starting. That makes
    // 4 alerts out of 5 entries, in the order given.
    server_ = std::make_unique<server::StandInServer>(server::StandInServerOptions{
        .dataDirectory = dataDirectory(),
        .queuedAlerts = {QStringLiteral("open_challenge"), QStringLiteral("RECORD_OTHERS"), QStringLiteral("PODIUM"),
                         QStringLiteral("objectif_tl_dc_100pct:DemoRep00003"), QStringLiteral("overtake:NoSuchCode0")}});
    ASSERT_NE(server_->start(), 0);
    const Json alerts = alertsOf(kEmma);
    ASSERT_EQ(alerts.size(), 4u);
    EXPECT_EQ(alerts[0]["type"], "open_challenge");
    EXPECT_EQ(alerts[0]["link_token"], "ch-lille-winter");
    // The message is a string that itself holds JSON, so it needs a second parse.
    const Json record = Json::parse(alerts[1]["message"].get<std::string>());
    EXPECT_EQ(record["type"], "points");
    EXPECT_FALSE(record["pict_token"].get<std::string>().empty());
    EXPECT_EQ(Json::parse(alerts[2]["message"].get<std::string>())["users"].size(), 3u);
    EXPECT_FALSE(alerts[3]["send_user_token"].get<std::string>().empty());
}

}  // namespace
}  // namespace server_test
