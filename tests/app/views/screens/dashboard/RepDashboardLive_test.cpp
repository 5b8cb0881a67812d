// A rep signs in against the stand-in server and watches the live dashboard: its
// figures count up with every poll, the badge brings the unread message, and the
// period menu switches the board. The stage is saved at rest, mid-count and with the
// menu open.

#include "harness/AppFixture.h"

#include "data/ServerUpdate.h"
#include "views/screens/dashboard/DashboardRanking.h"
#include "views/screens/dashboard/DCDashboard.h"
#include "views/screens/dashboard/PeriodMenu.h"
#include "views/screens/dashboard/TopCounter.h"
#include "views/screens/message/Badge.h"

namespace {

class RepDashboardLive : public AppFixture {
protected:
    RepDashboardLive() : AppFixture(PHONE_WIDTH, PHONE_HEIGHT) {}
    static DCDashboard& dashboard() { return *static_cast<DCDashboard*>(Dashboard::current()); }
    void tapDesign(double x, double y) { tap(x * Main::scale(), y * Main::scale()); }
    static constexpr std::int64_t COUNT_MS = static_cast<std::int64_t>(TopCounter::COUNT_SECONDS * 1000);
};

TEST_F(RepDashboardLive, FiguresCountUpWithEveryPollTheBadgeShowsTheMessageAndThePeriodMenuSwitchesTheBoard)
{
    launch();
    signIn("DemoRep00003");  // Emma: 110 points this week, one unread message
    ASSERT_TRUE(stepUntil(signedIn, 15'000));
    ASSERT_TRUE(stepUntil([] { return DCDashboard::isShowed(); }, 2000));
    ASSERT_TRUE(stepUntil([] { return TopCounter::topCounter()->_score >= 110 && !TopCounter::updating(); }, 5000));
    ASSERT_TRUE(stepUntil([] { return dashboard().badge()->value() == 1; }, 5000));
    step(1500);  // the badge's bounce
    saveStage("rep-dashboard-at-rest");
    const int rested = TopCounter::topCounter()->_score;

    // The next poll brings the points earned meanwhile.
    ASSERT_TRUE(stepUntil([] { return TopCounter::updating(); }, static_cast<std::int64_t>(ServerUpdate::LOOP_DELAY * 1000) + 2000));
    step(COUNT_MS / 4);
    saveStage("rep-dashboard-mid-count");
    step(COUNT_MS);
    EXPECT_GT(TopCounter::topCounter()->_score, rested);

    tapDesign(420, 515);  // the menu's band
    step(300);
    ASSERT_TRUE(dashboard().periodMenu()->isOpened());
    saveStage("rep-dashboard-period-menu-open");
    tapDesign(420, 535 + PeriodMenu::ROW_HEIGHT * 1.5);  // the second row: the month
    step(300);
    EXPECT_EQ(DashboardRanking::dashboardRanking()->period, "m");
    ASSERT_TRUE(stepUntil([] { return TopCounter::updating(); }, 3000));
    step(COUNT_MS + 200);
    EXPECT_GT(TopCounter::topCounter()->_score, rested * 2);  // a month holds more than a week
}

}  // namespace
