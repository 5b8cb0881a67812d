// Each manager signs in against the stand-in server and lands on the dashboard of
// the role, which follows the poll, the measure and the period: the stage is saved
// for each role.

#include "harness/AppFixture.h"

#include "data/ServerUpdate.h"
#include "models/Label.h"
#include "toolkit/system/AppStage.h"
#include "views/screens/dashboard/CEODashboard.h"
#include "views/screens/dashboard/GRPDashboard.h"
#include "views/screens/dashboard/Histogram.h"
#include "views/screens/dashboard/PeriodMenu.h"
#include "views/screens/dashboard/TLDashboard.h"
#include "views/screens/dashboard/TopMenu.h"

#include "runtime/display/TextField.h"
#include "runtime/text/TextCase.h"

#include <functional>
#include <string>

namespace {

// Signs in as each of three manager roles and follows the dashboard through a poll, a change of
// measure and a change of period. A case supplies the sign-in code, the predicate telling that the
// role's dashboard is up, and a name that ends up in the saved stages and in the test's own name.
// The steps build on each other: dashboard() casts Dashboard::current() unchecked, so it and
// boardText() may be used only after the predicate has answered true.
struct ManagerCase {
    const char* name;
    const char* code;
    std::function<bool()> isShowed;
};

class ManagerDashboardLive : public AppFixture, public testing::WithParamInterface<ManagerCase> {
protected:
    ManagerDashboardLive() : AppFixture(PHONE_WIDTH, PHONE_HEIGHT) {}
    static ManagerDashboard& dashboard() { return *static_cast<ManagerDashboard*>(Dashboard::current()); }
    static std::string boardText(const char* field) { return dashboard().boardClip()->mc()->text(field)->text(); }
    // Takes design units and scales them to stage units, so the same numbers serve at another
    // phone size.
    void tapDesign(double x, double y) { tap(x * AppStage::scale(), y * AppStage::scale()); }
};

TEST_P(ManagerDashboardLive, LandsOnTheRolesDashboardWhichFollowsThePollTheMeasureAndThePeriod)
{
    launch();
    signIn(GetParam().code);
    ASSERT_TRUE(stepUntil(signedIn, 15'000));
    ASSERT_TRUE(stepUntil(GetParam().isShowed, 2000));
    // The board can still show "0" until figures arrive. Going on too early would make `first`
    // that placeholder, and the wait for a change would then prove nothing about a later poll.
    ASSERT_TRUE(stepUntil([] { return boardText("value1_txt") != "0"; }, 3000));
    step(1500);  // the histogram grows
    saveStage(std::string("manager-dashboard-") + GetParam().name);
    const std::string first = boardText("value1_txt");
    // LOOP_DELAY is in seconds; the extra 2000 ms leave room for the reply.
    ASSERT_TRUE(stepUntil([&] { return boardText("value1_txt") != first; },
                          static_cast<std::int64_t>(ServerUpdate::LOOP_DELAY * 1000) + 2000));
    // Compared as numbers, since as text "90" would rank above "100".
    EXPECT_GT(std::stoi(boardText("value1_txt")), std::stoi(first));

    // Sales, then the week: the board and the histogram follow.
    tapDesign(100, 135);
    step(300);
    ASSERT_TRUE(dashboard().topMenu()->isOpened());
    saveStage(std::string("manager-dashboard-measure-menu-open-") + GetParam().name);
    tapDesign(100, 182);
    step(300);
    EXPECT_EQ(boardText("boardLabel1_txt"), rt::upperCase(Label::label("ceo-top-menu-btn1")));
    tapDesign(450, 135);
    tapDesign(450, 236);
    // The redraw has to be seen starting before the 1500 ms pause, or the saved stage could still
    // hold the old columns.
    ASSERT_TRUE(stepUntil([] { return dashboard().histogram()->isRedrawing(); }, 3000));
    step(1500);
    saveStage(std::string("manager-dashboard-sales-of-the-week-") + GetParam().name);
    EXPECT_EQ(dashboard().periodMenu()->period(), "s");
}

INSTANTIATE_TEST_SUITE_P(Roles, ManagerDashboardLive,
                         testing::Values(ManagerCase{"teamLeader", "DemoLead0001", [] { return TLDashboard::isShowed(); }},
                                         ManagerCase{"groupManager", "DemoGroup001", [] { return GRPDashboard::isShowed(); }},
                                         ManagerCase{"head", "DemoHead0001", [] { return CEODashboard::isShowed(); }}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
