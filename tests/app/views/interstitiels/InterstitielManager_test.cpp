// The announcement manager: its tests in their order, the fetch by type, when an alert
// is marked read, and one result for every alert it takes.

#include "AnnouncementFixture.h"

#include "toolkit/gestureAPI/Gesture.h"
#include "views/alertBox/AlertBox.h"

namespace {

// Follows alerts through the manager from the moment they are handed in to the single result they
// report. On the way an alert may be turned down, fetch its data, wait about 2 s, show and be
// marked read; the tests stop the clock between these steps to check what has happened so far. The
// server's request counts show what was fetched and marked read, and the results list shows what
// was reported. An alert that could not be shown but may still play later must stay unread, and
// after a give-up the manager must be free again.
class InterstitielManagerTest : public AnnouncementFixture {};

// ---- each of the twenty types, played through

struct TypeCase {
    const char* type;
    const char* fetched;  // the action asked first, or nullptr
    const char* result;
};

// Each row is one type played through with the fixture's default replies; the fetch is checked
// only for the types that need one.
class EveryAlertType : public AnnouncementFixture, public testing::WithParamInterface<TypeCase> {};

TEST_P(EveryAlertType, FetchesWhatItNeedsIsMarkedReadWhenSeenAndReportsItsResultOnce)
{
    const TypeCase& row = GetParam();
    // One message serves every type: a name and picture token, the fields of a record, and an
    // empty list of users for the podium.
    const rt::Record message = rt::Record{{"name", "Hugo Roux"}, {"pict_token", "pict-hugo"}, {"type", "points"},
                                          {"period", "s"}, {"points", 140}, {"users", rt::Record::array()}}
                                   .dump();
    hand(alert(row.type, message));
    // Just short of the 2-s wait: the data has been fetched, but nothing has been shown yet.
    step(1900);
    EXPECT_EQ(closes(), 0u) << "not read before it is seen";
    if (row.fetched) {
        EXPECT_EQ(server.seenOn(row.fetched), 1u);
    }
    ASSERT_TRUE(stepToShow());
    // Being marked read is a request to the server, so it gets a moment to arrive before it is
    // counted.
    step(100);
    EXPECT_EQ(closes(), 1u);
    EXPECT_TRUE(results.empty());
    playToTheEnd();
    // The whole list is compared, so a result reported twice fails as surely as a missing one.
    EXPECT_EQ(resultTypes(), std::vector<std::string>{row.result});
    EXPECT_FALSE(InterstitielManager::busy());
    EXPECT_TRUE(Gesture::gesture()->active());
    EXPECT_FALSE(ServerUpdate::pause());
}

// A result is not always the type's own name: win_challenge_creator reports win_challenge, and
// both ranking types report go_classement. The types with a nullptr action take all they show from
// the alert.
INSTANTIATE_TEST_SUITE_P(
    Types, EveryAlertType,
    testing::Values(TypeCase{"open_challenge", NetworkDataManager::CHALLENGE_INFOS, "go_challenge"},
                    TypeCase{"win_challenge", NetworkDataManager::CHALLENGE_INFOS, "win_challenge"},
                    TypeCase{"win_challenge_creator", NetworkDataManager::CHALLENGE_INFOS, "win_challenge"},
                    TypeCase{"loose_challenge", NetworkDataManager::CHALLENGE_INFOS, "loose_challenge"},
                    TypeCase{"overtake", NetworkDataManager::CLASSEMENT_INFOS, "go_classement"},
                    TypeCase{"undertake", NetworkDataManager::CLASSEMENT_INFOS, "go_classement"},
                    TypeCase{"objectif_dc_own_50pct", nullptr, "click_objectif"},
                    TypeCase{"objectif_dc_own_75pct", nullptr, "click_objectif"},
                    TypeCase{"objectif_dc_own_100pct", nullptr, "click_objectif"},
                    TypeCase{"objectif_tl_own_50pct", nullptr, "click_objectif"},
                    TypeCase{"objectif_tl_own_75pct", nullptr, "click_objectif"},
                    TypeCase{"objectif_tl_own_100pct", nullptr, "click_objectif"},
                    TypeCase{"objectif_tl_dc_100pct", nullptr, "click_objectif"},
                    TypeCase{"objectif_tl_dc_multi_100pct", nullptr, "click_objectif"},
                    TypeCase{"RECORD_SELF", nullptr, "click_objectif"},
                    TypeCase{"RECORD_OTHERS", nullptr, "click_objectif"},
                    TypeCase{"RECORD_MULTI_SELF", nullptr, "click_objectif"},
                    TypeCase{"RECORD_MULTI_OTHERS", nullptr, "click_objectif"},
                    TypeCase{"PODIUM", nullptr, "click_objectif"}),
    [](const auto& row) { return std::string(row.param.type); });

// ---- give-ups: one "not_now" each, read or not as the alert can play later

struct GiveUpCase {
    const char* name;
    const char* type;
    const char* action;  // the reply changed
    CannedHttpServer::Reply reply;
    bool markedRead;
};

// Each row makes an alert fail in one way, then checks that the manager answers once and can take
// another alert.
class GiveUps : public AnnouncementFixture, public testing::WithParamInterface<GiveUpCase> {};

TEST_P(GiveUps, EndWithOneNotNowAndFreeTheManager)
{
    const GiveUpCase& row = GetParam();
    if (row.action)
        server.setReply(row.action, row.reply);
    hand(alert(row.type));
    // Long enough to pass the 2-s wait, so an announcement that started in spite of the failure
    // would be seen here.
    step(4000);
    EXPECT_EQ(resultTypes(), std::vector<std::string>{InterstitielManager::NOT_NOW});
    EXPECT_EQ(closes(), row.markedRead ? 1u : 0u);
    EXPECT_FALSE(InterstitielManager::busy());
    EXPECT_EQ(playing(), nullptr);
    EXPECT_TRUE(Gesture::gesture()->active());
}

// The refusal is told in the body while the HTTP status stays 200, so the status alone does not
// show it.
const std::string kError = R"({"type":"error","success":false,"message":"unknown challenge"})";

// Types that cannot be played, and rankings without their neighbour, are marked read. A failed,
// refused, unreadable or empty challenge reply leaves the alert unread. "Open_Challenge" differs
// from a known type only in its capitals, so types are matched by exact case.
INSTANTIATE_TEST_SUITE_P(
    Replies, GiveUps,
    testing::Values(
        GiveUpCase{"aTypeNotKnown", "Open_Challenge", nullptr, {}, true},
        GiveUpCase{"aClosedChallenge", "close_challenge", nullptr, {}, true},
        GiveUpCase{"aFailedFetch", "open_challenge", NetworkDataManager::CHALLENGE_INFOS, {CannedHttpServer::DROP, ""}, false},
        GiveUpCase{"anErrorReply", "win_challenge", NetworkDataManager::CHALLENGE_INFOS, {200, kError}, false},
        GiveUpCase{"aRawReply", "loose_challenge", NetworkDataManager::CHALLENGE_INFOS, {200, "not json"}, false},
        GiveUpCase{"aReplyWithoutResponse", "open_challenge", NetworkDataManager::CHALLENGE_INFOS,
                   {200, R"({"type":"response","success":true,"response":{}})"}, false},
        GiveUpCase{"anOvertakeWithoutItsNeighbour", "overtake", NetworkDataManager::CLASSEMENT_INFOS,
                   {200, R"({"type":"response","success":true,"response":{"position":3,"prev_user":{}}})"}, true},
        GiveUpCase{"anUndertakeWithoutItsNeighbour", "undertake", NetworkDataManager::CLASSEMENT_INFOS,
                   {200, R"({"type":"response","success":true,"response":{"position":3,"next_user":{}}})"}, true}),
    [](const auto& row) { return std::string(row.param.name); });

// ---- the tests of `show`, in their order

TEST_F(InterstitielManagerTest, NoDashboardComesBeforeEverythingAndAnAlertBoxBeforeTheCurrentAlert)
{
    hand(alert("PODIUM"));  // current from now on
    // The checks count from here, so they do not depend on what the first alert has reported.
    const std::size_t first = results.size();

    leaveDashboard();
    // No time is stepped after this call, so the answer has to be given while the alert is being
    // handed in.
    hand(alert("PODIUM", "", "n-2"));
    EXPECT_EQ(resultTypes().size(), first + 1) << "no dashboard: not_now even while another alert is current";
    backToDashboard();

    AlertBox::toast("Hello");
    step(100);
    hand(alert("PODIUM", "", "n-3"));
    EXPECT_EQ(resultTypes().size(), first + 2) << "an alert box: not_now even while another alert is current";
    // The box must go before the next alert, or that alert would be answered because of the box
    // and the test for a current alert would not be reached.
    AlertBox::destroy();

    hand(alert("PODIUM", "", "n-4"));
    EXPECT_EQ(resultTypes().size(), first + 2) << "another alert current: nothing yet";

    // Without a current alert these two would be answered with not_now, as the next test shows;
    // here the current alert is tested first.
    hand({{"type", "PODIUM"}});
    hand(rt::Record());
    EXPECT_EQ(resultTypes().size(), first + 2) << "while one is current, even a token-less alert waits";
}

TEST_F(InterstitielManagerTest, AnAlertWithoutATokenOrNoAlertAtAllIsAnsweredAndNeverFetchedOrMarkedRead)
{
    // The four inputs are a missing token, an empty token, a null record and an empty array.
    for (const rt::Record& given : {rt::Record{{"type", "open_challenge"}},
                                    rt::Record{{"type", "open_challenge"}, {"notification_token", ""}},
                                    rt::Record(), rt::Record::array()})
        hand(given);
    // Leaves time for a fetch or a mark as read to reach the server, so the zero counts below mean
    // something.
    step(3000);
    // The parentheses build four copies of the one value: one answer for each alert handed in.
    EXPECT_EQ(resultTypes(), std::vector<std::string>(4, InterstitielManager::NOT_NOW));
    EXPECT_EQ(server.seenOn(NetworkDataManager::CHALLENGE_INFOS), 0u);
    EXPECT_EQ(closes(), 0u);
    EXPECT_FALSE(InterstitielManager::busy());
}

TEST_F(InterstitielManagerTest, TheSameAlertHandedByTwoPollsDuringItsFetchPlaysOnce)
{
    hand(alert("open_challenge"));
    // No time passes between the two calls, so the second finds the first still fetching. It is
    // dropped without a result of its own, which is why only one result is expected at the end.
    hand(alert("open_challenge"));
    ASSERT_TRUE(stepToShow());
    playToTheEnd();
    EXPECT_EQ(server.seenOn(NetworkDataManager::CHALLENGE_INFOS), 1u);
    EXPECT_EQ(closes(), 1u);
    EXPECT_EQ(resultTypes(), std::vector<std::string>{"go_challenge"});
}

TEST_F(InterstitielManagerTest, ADashboardLeftDuringTheFetchOrTheWaitGivesNotNowAndTheAlertStaysUnread)
{
    // Left before the reply comes.
    hand(alert("open_challenge"));
    leaveDashboard();
    // The reply comes in during this step and finds no dashboard.
    step(500);
    EXPECT_EQ(resultTypes(), std::vector<std::string>{InterstitielManager::NOT_NOW});
    backToDashboard();

    // Left during the 2-s wait: the announcement finds no dashboard at its show step.
    hand(alert("open_challenge"));
    // Enough for the reply to arrive, yet still inside the 2-s wait, so the dashboard is left
    // after the fetch and before the show.
    step(500);
    leaveDashboard();
    step(4000);
    EXPECT_EQ(resultTypes(), (std::vector<std::string>{InterstitielManager::NOT_NOW, InterstitielManager::NOT_NOW}));
    EXPECT_EQ(closes(), 0u);
    EXPECT_TRUE(Gesture::gesture()->active());
    EXPECT_TRUE(ServerUpdate::pause()) << "the dashboard resumes the poll when it is shown again";

    // Shown again, the same alert plays.
    backToDashboard();
    hand(alert("open_challenge"));
    ASSERT_TRUE(stepToShow());
    playToTheEnd();
    // Only the last result is read, because the two earlier not_now answers are still in the list.
    EXPECT_EQ(resultTypes().back(), "go_challenge");
    EXPECT_EQ(closes(), 1u);
}

TEST_F(InterstitielManagerTest, TheFetchesAskForTheAlertsLinkAndTheRankingAfterTheEnvelopesOwnUser)
{
    hand(alert("overtake"));
    step(100);
    std::string target;
    // Goes through all requests and keeps the last target sent to the ranking action.
    for (const auto& seen : server.seen())
        if (CannedHttpServer::routeOf(seen.target) == NetworkDataManager::CLASSEMENT_INFOS)
            target = seen.target;
    const auto own = target.find("user_token=u-julie");
    const auto linked = target.find("user_token=link-1");
    // Both positions are checked first: npos is the largest value, so a missing linked token would
    // otherwise pass the order check below.
    ASSERT_NE(own, std::string::npos) << target;
    ASSERT_NE(linked, std::string::npos) << target;
    EXPECT_LT(own, linked);
}

}  // namespace
