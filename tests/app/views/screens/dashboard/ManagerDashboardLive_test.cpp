// Each manager signs in against the stand-in server and lands on the dashboard of
// the role, which follows the poll: the stage is saved for each role.

#include "harness/AppFixture.h"

#include "data/ServerUpdate.h"
#include "views/screens/dashboard/CEODashboard.h"
#include "views/screens/dashboard/GRPDashboard.h"
#include "views/screens/dashboard/TLDashboard.h"

#include "runtime/display/TextField.h"

#include <functional>
#include <string>

namespace {

struct ManagerCase {
    const char* name;
    const char* code;
    std::function<bool()> isShowed;
};

class ManagerDashboardLive : public AppFixture, public testing::WithParamInterface<ManagerCase> {
protected:
    static ManagerDashboard& dashboard() { return *static_cast<ManagerDashboard*>(Dashboard::current()); }
    static std::string boardText(const char* field) { return dashboard().boardClip()->mc()->text(field)->text(); }
};

TEST_P(ManagerDashboardLive, LandsOnTheRolesDashboardWhoseTotalGrowsWithThePoll)
{
    launch();
    signIn(GetParam().code);
    ASSERT_TRUE(stepUntil(signedIn, 15'000));
    ASSERT_TRUE(stepUntil(GetParam().isShowed, 2000));
    ASSERT_TRUE(stepUntil([] { return boardText("value1_txt") != "0"; }, 3000));
    step(1500);  // the histogram grows
    saveStage(std::string("manager-dashboard-") + GetParam().name);
    const std::string first = boardText("value1_txt");
    ASSERT_TRUE(stepUntil([&] { return boardText("value1_txt") != first; },
                          static_cast<std::int64_t>(ServerUpdate::LOOP_DELAY * 1000) + 2000));
    EXPECT_GT(std::stoi(boardText("value1_txt")), std::stoi(first));
}

INSTANTIATE_TEST_SUITE_P(Roles, ManagerDashboardLive,
                         testing::Values(ManagerCase{"teamLeader", "DemoLead0001", [] { return TLDashboard::isShowed(); }},
                                         ManagerCase{"groupManager", "DemoGroup001", [] { return GRPDashboard::isShowed(); }},
                                         ManagerCase{"head", "DemoHead0001", [] { return CEODashboard::isShowed(); }}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
