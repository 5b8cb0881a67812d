// The drill-down list: the value a row shows, the steps saved on `historique`, and a
// team leader's list of reps against the stand-in server with its period strip and
// row taps. The stage is saved with the list of reps.

#include "harness/SignedInAppFixture.h"
#include "harness/WidgetsFixture.h"

#include "views/screens/userList/UserList.h"
#include "views/screens/userList/UserListState.h"

#include "runtime/display/TextField.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

TEST(UserListValueTest, TheLastPresentValueIsShownAndTheTextZeroCountsAsPresent)
{
    const struct {
        rt::Record row;
        const char* shown;
    } rows[] = {
        {{{"score", 12}, {"moyenne", 7.8}, {"record", 0}}, "7"},
        {{{"score", 12}, {"moyenne", 7.8}, {"record", 0}, {"actions", 3}}, "3"},
        {rt::Record::object(), "0"},
        {{{"score", 0}, {"moyenne", 0}, {"record", 0}, {"actions", 0}}, "0"},
        {{{"score", 12}, {"record", "0"}}, "0"},  // the text "0" is present, the number 0 is not
        {{{"score", 12}, {"record", 0}}, "12"},
        {{{"moyenne", -7.8}}, "-7"},
        {{{"score", "15"}, {"actions", ""}}, "15"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(shownValue(row.row), row.shown) << row.row.dump();
}

class UserListStepsTest : public WidgetsFixture {};

TEST_F(UserListStepsTest, ThreeStepsDownAndThreeBacksRestoreEachStepAndItsParent)
{
    UserList list(-1, {});
    const UserListState top{"m", 3, 0, 1, 0, 0, "", "", "circle-demo", UserList::CONTEXT_VIEW_ACTIONS};
    list.state = top;
    const rt::Record groupManager{{"user_token", "u-grp-nadia"}, {"role", "GRP"}};
    const rt::Record leader{{"user_token", "u-tl-thomas"}, {"role", "TL"}};

    list.pushStep();
    list.state = {"m", 2, 0, 0, 1, 0, "", "group-north", "circle-demo", UserList::CONTEXT_VIEW_ACTIONS};
    list.userBadgeData = groupManager;
    const UserListState second = list.state;
    list.pushStep();
    list.state = {"m", 1, 0, 0, 0, 1, "team-lille", "group-north", "circle-demo", UserList::CONTEXT_VIEW_ACTIONS};
    list.userBadgeData = leader;
    const UserListState third = list.state;
    list.pushStep();
    list.state.teamToken = "elsewhere";
    ASSERT_EQ(list.historique.size(), 3u);

    ASSERT_TRUE(list.popStep());
    EXPECT_EQ(list.state, third);
    EXPECT_EQ(list.userBadgeData, leader);
    ASSERT_TRUE(list.popStep());
    EXPECT_EQ(list.state, second);
    EXPECT_EQ(list.userBadgeData, groupManager);
    ASSERT_TRUE(list.popStep());
    EXPECT_EQ(list.state, top);
    EXPECT_TRUE(list.userBadgeData.is_null());  // no parent at the top
    EXPECT_FALSE(list.popStep());
    list.destroy();
}

class UserListTest : public SignedInAppFixture {
protected:
    UserListTest() { destroyAtTearDown(list); }
    void showTeam()
    {
        list = std::make_shared<UserList>(14, recorder(reports));
        step(300);
        list->state = {"s", 1, 0, -1, 0, 1, "team-lille", "group-north", "circle-demo", UserList::CONTEXT_VIEW_ACTIONS};
        list->show();
        ASSERT_TRUE(stepUntil([this] { return list->rows().size() == 2; }, 5000));
        step(2500);
    }
    std::vector<CallbackData> reports;
    std::shared_ptr<UserList> list;
};

TEST_F(UserListTest, ATeamLeaderSeesTheRepsWithTheirPointsAndDrillsIntoOne)
{
    signInAndClear("DemoLead0001");  // Thomas, team Lille
    showTeam();
    saveStage("user-drill-down-list");
    EXPECT_NEAR(list->rows().front()->y(), u(280), 1);  // a team leader's own level
    std::map<std::string, std::string> shown;
    for (const ClipPtr& row : list->rows())
        shown[row->data["user_token"]] = row->mc()->text("points_txt")->text();
    EXPECT_EQ(shown, (std::map<std::string, std::string>{{"u-dc-hugo", "60"}, {"u-dc-julie", "85"}}));

    reports.clear();
    tapOn(*list->rows().front());
    step(100);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].type, UserList::CLICK_ITEM);
    EXPECT_EQ(reports[0].fields["context"], UserList::CONTEXT_VIEW_ACTIONS);
    EXPECT_EQ(reports[0].fields["team_token"], "team-lille");
    EXPECT_FALSE(reports[0].fields.contains("score"));

    // The month tab reloads the list with the month's points.
    tap(stage().fullScreenWidth() * 0.375, u(135));
    step(50);
    EXPECT_TRUE(list->rows().empty());  // cleared until the month's list comes
    step(3000);
    ASSERT_EQ(list->rows().size(), 2u);
    EXPECT_EQ(list->state.period, "m");
    EXPECT_EQ(list->periodStrip()->mc()->text("mois_txt")->defaultTextFormat().color, UserList::TAB_CHOSEN);

    tapDesign(50, 50);
    EXPECT_TRUE(reported(reports, UserList::CLICK_BACK));
}

// Rows scrolled up pass under the header and the period tabs, not over them.
TEST_F(UserListTest, RowsLieBeneathTheHeaderAndThePeriodStrip)
{
    signInAndClear("DemoLead0001");
    showTeam();
    const ClipPtr& strip = list->periodStrip();
    ASSERT_EQ(strip->displayListParent(), &stage());
    const int header = list->header()->displayListIndex();
    for (const ClipPtr& row : list->rows()) {
        EXPECT_LT(row->displayListIndex(), strip->displayListIndex());
        EXPECT_LT(row->displayListIndex(), header);
    }
}

}  // namespace
