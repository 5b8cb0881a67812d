// A manager's dashboard in the whole app against a server whose replies a test
// writes: replies that answer an old period, the busy indicator of a period change,
// the taps on the board and the unread-messages hand-off.

#include "harness/CannedServerApp.h"

#include "data/NetworkDataManager.h"
#include "data/ServerUpdate.h"
#include "toolkit/gestureAPI/Gesture.h"
#include "toolkit/system/AppStage.h"
#include "views/preloader/Preloader.h"
#include "views/screens/dashboard/GRPDashboard.h"
#include "views/screens/dashboard/PeriodMenu.h"
#include "views/screens/message/Badge.h"

#include "runtime/display/TextField.h"

#include <string>

namespace {

// A poll answering a group board whose total of points is `points`.
rt::Record groupBoard(int points)
{
    return {{"grp_board", {{"stats", {{"actions", {{"current", {{"current_points", points}}}}}}}, {"reps", 3}, {"teams", 2}}}};
}

rt::Record withUnreadCount(rt::Record response, int count)
{
    response["unread_messages"] = {{"nbr", count}, {"user_token", "u-sender"}, {"pict_token", ""}};
    return response;
}

std::string poll(const rt::Record& response)
{
    return rt::Record{{"type", "response"}, {"success", true}, {"response", response}}.dump();
}

class ManagerDashboardFeeds : public CannedServerApp {
protected:
    void answerPolls(const rt::Record& response, int delayMs = 0)
    {
        canned.setReply(NetworkDataManager::DATA_UPDATED, {200, poll(response), delayMs});
    }
    // The group manager signed in, the dashboard at rest and its first poll taken.
    void arrived()
    {
        rt::Record user = CannedServerApp::user("grp");
        user["group_token"] = "g-canned";
        user["periods"] = "s,m,t,a";
        acceptSignIn(user);
        answerUserInfos(response(user));
        launchCanned();
        signIn("AnyCode1");
        ASSERT_TRUE(stepUntil(signedIn, 10'000));
        ASSERT_TRUE(stepUntil([] { return GRPDashboard::isShowed(); }, 2000));
        ASSERT_TRUE(stepUntil([this] { return canned.seenOn(NetworkDataManager::DATA_UPDATED) >= 1; }, 2000));
        step(100);
    }
    static ManagerDashboard& dashboard() { return *static_cast<ManagerDashboard*>(Dashboard::current()); }
    static std::string total() { return dashboard().boardClip()->mc()->text("value1_txt")->text(); }
    static bool busy() { return !Gesture::gesture()->active(); }
    // Opens the period menu and picks its second row: the week.
    void chooseTheWeek()
    {
        const double scale = AppStage::scale();
        tap(450 * scale, 135 * scale);
        tap(450 * scale, 236 * scale);
    }
    // Forces a poll and steps until the canned server has taken it, so that a later
    // change of the canned answer cannot reach that poll.
    void forceAPollAndLetItArrive()
    {
        const std::size_t before = canned.seen().size();
        ServerUpdate::force();
        ASSERT_TRUE(stepUntil([&] { return canned.seen().size() > before; }, 100));
    }
    std::vector<CallbackData> calls;
};

// The poll under way when the period changes answers the old period: its board goes,
// its unread count stays, and the new period's poll follows its reply at once.
TEST_F(ManagerDashboardFeeds, APeriodChangeDropsTheOldBoardUnderWayKeepsItsUnreadCountAndPollsAgainAtOnce)
{
    answerPolls(groupBoard(10));
    arrived();
    ASSERT_EQ(total(), "10");

    // Deliveries of the board, heard after the dashboard's own listener.
    int deliveries = 0;
    rt::Trackable listener;
    ServerUpdate::register_(ServerUpdate::FeedCallback(listener, "count", [&](const rt::Record&) { ++deliveries; }), "grp_board");

    // A poll for the day goes out, and its answer takes longer than the user's choice
    // (two taps, 1.3 s).
    answerPolls(withUnreadCount(groupBoard(20), 2), 2000);
    forceAPollAndLetItArrive();
    chooseTheWeek();
    ASSERT_EQ(deliveries, 0);
    // The week's answer is held too, so that the day's delivery is seen on its own.
    answerPolls(groupBoard(30), 1000);
    ASSERT_TRUE(stepUntil([&] { return deliveries == 1; }, 1000));
    EXPECT_EQ(total(), "10");
    EXPECT_TRUE(busy());  // a stale board does not end the wait
    EXPECT_EQ(dashboard().badge()->value(), 2);

    // The week's poll went out as the day's reply came, not at the next regular poll.
    ASSERT_TRUE(stepUntil([] { return total() == "30"; }, 1100));
    EXPECT_FALSE(busy());
    EXPECT_NE(canned.seen().back().target.find("period=s"), std::string::npos);
}

// A measure changes nothing the server is asked: the poll under way is taken whole.
TEST_F(ManagerDashboardFeeds, APollUnderWayWhenTheMeasureChangesIsTakenWhole)
{
    answerPolls(groupBoard(10));
    arrived();
    ASSERT_EQ(total(), "10");

    answerPolls(withUnreadCount(groupBoard(20), 3), 2000);
    forceAPollAndLetItArrive();
    const double scale = AppStage::scale();
    tap(100 * scale, 135 * scale);  // opens the measure menu
    tap(100 * scale, 236 * scale);  // points again
    ASSERT_TRUE(stepUntil([] { return total() == "20"; }, 1000));
    EXPECT_EQ(dashboard().badge()->value(), 3);
}

TEST_F(ManagerDashboardFeeds, ThePeriodChangesBusyLimitNeverHidesAnotherScreensIndicator)
{
    answerPolls(groupBoard(10));
    arrived();
    chooseTheWeek();
    EXPECT_TRUE(busy());
    ASSERT_TRUE(stepUntil([] { return !busy(); }, 2000));  // the first reply ends it
    step(static_cast<std::int64_t>(Preloader::FADE_TIME * 1000) + 100);

    Preloader::show();  // another screen's wait
    step(static_cast<std::int64_t>(ManagerDashboard::BUSY_LIMIT * 1000));
    EXPECT_TRUE(busy());
}

TEST_F(ManagerDashboardFeeds, LeavingEndsThePeriodChangesWaitAndItsLimit)
{
    answerPolls(groupBoard(10));
    arrived();
    canned.setReply(NetworkDataManager::DATA_UPDATED, {CannedHttpServer::HOLD, ""});  // no reply ends the wait
    chooseTheWeek();
    ASSERT_TRUE(busy());
    dashboard().hide();
    EXPECT_FALSE(busy());
    step(static_cast<std::int64_t>(Preloader::FADE_TIME * 1000) + 100);

    Preloader::show();
    step(static_cast<std::int64_t>(ManagerDashboard::BUSY_LIMIT * 1000));
    EXPECT_TRUE(busy());
}

TEST_F(ManagerDashboardFeeds, OnlyAnUnreadCountNamingItsSenderReachesTheBadge)
{
    answerPolls({{"unread_messages", {{"nbr", 0}, {"user_token", ""}, {"pict_token", ""}}}});
    arrived();
    step(2000);
    EXPECT_EQ(dashboard().badge()->value(), 0);

    answerPolls({{"unread_messages", {{"nbr", 2}, {"user_token", "u-sender"}, {"pict_token", ""}}}});
    ServerUpdate::force();
    ASSERT_TRUE(stepUntil([] { return dashboard().badge()->value() == 2; }, 3000));
}

}  // namespace
