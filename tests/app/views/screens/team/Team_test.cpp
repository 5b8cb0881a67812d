// The member list against the stand-in server: each level for the viewers that see
// it, the rows' figures, marks and taps, a deletion that closes its gap, one the
// server refuses, the vacancies' choice, and the tap tolerances. The stage is saved
// at each level and with the vacancy's dialog.

#include "TeamFixture.h"
#include "harness/FileBytes.h"

#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

#include <gtest/gtest.h>

namespace {

// Runs the real screen through the same round in each test: sign in with an access code, show a
// list for a context, let time pass, tap, then read the rows, the reports or the server's own
// list. A context gives the level, the withGRP, withTL and withDC flags, the team and group tokens
// and, when walking down, the record of the person above. Reports add up, so they are cleared
// before a tap whose report is checked. The positions expected here are the ones the rules' tables
// give for the same viewer and level.
class TeamTest : public TeamFixture {};

// The mark is looked up on each row and only its visibility differs, so an unmarked row must still
// own the child. A row without a movie clip counts as unmarked.
bool markShown(const Clip& row)
{
    return row.mc() && row.mc()->child("deleteButton_mc")->visible();
}

TEST_F(TeamTest, ATeamLeaderDeletesARepAndTheRowsBelowCloseTheGap)
{
    signInAndClear("DemoLead0001");  // Thomas, team Lille
    showTeam({1, 0, 0, 1, "team-lille", "group-north"});
    saveStage("team-level1-team-leader");
    ASSERT_EQ(shownTokens(), (std::vector<std::string>{"u-dc-hugo", "u-dc-julie"}));
    // A team leader at level 1 has no header, hence the button at 130 and the first row at 300.
    EXPECT_NEAR(team->rows().front()->y(), u(300), 1);
    EXPECT_NEAR(team->addButton()->y(), u(130), 1);
    EXPECT_EQ(rowOf("u-dc-julie")->mc()->text("points_txt")->text(), "85");
    EXPECT_EQ(rowOf("u-dc-julie")->mc()->text("maxime_txt")->text(), "COMMERCIALE TERRAIN -  Lille");
    EXPECT_TRUE(markShown(*rowOf("u-dc-hugo")));

    // 560 lies right of 500, where the delete zone begins, so this tap asks for the deletion and
    // does not open the row.
    tapRow(*rowOf("u-dc-hugo"), 560);
    step(500);
    ASSERT_TRUE(AlertBox::isShowing());
    tapAlertButton(0);
    step(1500);
    EXPECT_EQ(toastText(), Label::label("team-delegue-supprimer"));
    EXPECT_EQ(shownTokens(), std::vector<std::string>{"u-dc-julie"});
    EXPECT_NEAR(rowOf("u-dc-julie")->y(), u(300), 1);  // moved up one row
    // The server is asked directly, because a row gone from the screen does not prove that the
    // deletion reached it.
    const rt::Record listed = askServer("get", "user_listv3",
                                        {{"withDC", "1"}, {"withStandBy", "1"}, {"level", "1"}, {"teamToken", "team-lille"},
                                         {"circleToken", "circle-demo"}});
    ASSERT_EQ(listed["response"]["list"].size(), 1u);
    EXPECT_EQ(listed["response"]["list"][0]["user_token"], "u-dc-julie");
    step(3000);

    // The add button reports the list's tokens.
    reports.clear();
    tapOn(*team->addButton());
    step(100);
    const CallbackData* add = last("add_dc");
    ASSERT_TRUE(add);
    // All fields are compared at once. The tokens are the ones the list was shown with.
    EXPECT_EQ(add->fields, (rt::Record{{"circle_token", "circle-demo"}, {"team_token", "team-lille"}, {"group_token", "group-north"}}));
}

TEST_F(TeamTest, ADeletionTheServerRefusesSaysSoAndTheReloadKeepsTheRow)
{
    signInAndClear("DemoHead0001");
    // Marc leaves: his team Nice, where Léa still works, waits for a new leader.
    ASSERT_TRUE(askServer("delete", "user_deleteaatc", nullptr, {{"dest_user_token", "u-tl-marc"}}).value("success", false));
    showTeam({2, 1, 1, 0, "", "group-south"});
    // The vacancy's user token is not known beforehand, so its row is found by the team it belongs
    // to.
    std::string vacancy;
    for (const ClipPtr& row : team->rows())
        if (row->data.value("team_token", "") == "team-nice")
            vacancy = row->data.value("user_token", "");
    ASSERT_FALSE(vacancy.empty());
    EXPECT_EQ(rowOf(vacancy)->mc()->text("maxime_txt")->text(), "*** Chef des ventes ***");
    EXPECT_NEAR(team->addButton()->y(), u(290), 1);  // the head's circle uses groups

    tapRow(*rowOf(vacancy), 560);
    step(500);
    tapAlertButton(0);
    step(1200);
    EXPECT_EQ(toastText(), Label::label("error-send-data"));
    // The refusal leads to a reload, so the test waits until a list exists again. Rows are looked
    // up anew by token after that.
    ASSERT_TRUE(stepUntil([this] { return team->listExists(); }, 8000));
    EXPECT_TRUE(rowOf(vacancy));  // the vacant team is listed again
    step(3000);

    // Its choice: see the team, or fill the post.
    reports.clear();
    // At 300 the tap is left of the delete zone, so the same vacant row now offers its choice
    // where 560 asked for the deletion.
    tapRow(*rowOf(vacancy), 300, 60);
    step(700);
    ASSERT_TRUE(AlertBox::isShowing());
    saveStage("team-vacancy-dialog");
    // The second button fills the post. The report must carry the vacancy's user token besides the
    // team, group and circle.
    tapAlertButton(1);
    step(500);
    const CallbackData* fill = last("add_tl");
    ASSERT_TRUE(fill);
    EXPECT_EQ(fill->fields, (rt::Record{{"circle_token", "circle-demo"}, {"team_token", "team-nice"},
                                        {"user_token", vacancy}, {"group_token", "group-south"}}));
}

// Each step down feeds the next: the record of the tapped or listed person becomes the last part
// of the next context and stands as the header above the new list.
TEST_F(TeamTest, TheHeadWalksDownFromGroupManagersToTeamLeadersToReps)
{
    signInAndClear("DemoHead0001");
    showTeam({3, 1, 0, 0, "", ""});
    saveStage("team-level3-head");
    ASSERT_EQ(shownTokens(), (std::vector<std::string>{"u-grp-louis", "u-grp-nadia"}));
    EXPECT_EQ(team->header()->mc()->text("title_txt")->text(), "DEMO CIRCLE - C. MARTIN");
    reports.clear();
    tapRow(*rowOf("u-grp-nadia"), 300, 60);
    step(100);
    const CallbackData* item = last("click_item");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->fields["group_token"], "group-north");
    // The record is copied out of the report, so it stays valid when the reports are cleared and
    // the list is hidden.
    const rt::Record nadia = item->fields["data"]["user"];
    EXPECT_EQ(nadia["firstname"], "Nadia");
    hideTeam();

    // The language changes while the list is hidden, and the next show has to build its texts in
    // it.
    User::setLANGUAGE("nl");
    showTeam({2, 1, 1, 0, "", "group-north", nadia}, Screen::DIRECTION_LEFT);
    saveStage("team-level2-head-nl");
    EXPECT_EQ(shownTokens(), (std::vector<std::string>{"u-tl-ines", "u-tl-thomas"}));
    // Header and button together put the first row at 420.
    EXPECT_NEAR(team->rows().front()->y(), u(420), 1);
    const rt::Record thomas = rowOf("u-tl-thomas")->data;
    hideTeam();

    User::setLANGUAGE("en");
    showTeam({1, 0, 1, 1, "team-lille", "group-north", thomas}, Screen::DIRECTION_LEFT);
    saveStage("team-level1-head-en");
    EXPECT_EQ(shownTokens(), (std::vector<std::string>{"u-dc-hugo", "u-dc-julie"}));
    EXPECT_NEAR(team->addButton()->y(), u(290), 1);
    reports.clear();
    // 100 is 72 from the row's left edge at 28, within the 150 of the profile zone, which exists
    // at level 1.
    tapRow(*rowOf("u-dc-julie"), 100, 60);
    step(100);
    ASSERT_TRUE(last("click_item_profile"));
    EXPECT_EQ(last("click_item_profile")->fields["user_token"], "u-dc-julie");
}

TEST_F(TeamTest, ARepSeesHisTeamUnderHisLeaderWithoutAddButtonOrMarks)
{
    signInAndClear("DemoRep00002");  // Hugo, team Lille
    showTeam({1, 0, 1, 1, "team-lille", "group-north"});
    saveStage("team-level1-rep");
    EXPECT_EQ(shownTokens(), (std::vector<std::string>{"u-dc-hugo", "u-dc-julie"}));
    // No leader's record was passed in the context, so the header's data must come from the
    // leader's row in the list itself.
    ASSERT_TRUE(team->headerData.is_object());
    EXPECT_EQ(team->headerData["user_token"], "u-tl-thomas");
    EXPECT_EQ(team->header()->mc()->text("title_txt")->text(), "T. LEFEBVRE");
    EXPECT_NEAR(team->rows().front()->y(), u(300), 1);
    // The button object exists for a rep too, but it hangs on no display list.
    EXPECT_FALSE(team->addButton()->displayListParent());
    EXPECT_FALSE(markShown(*rowOf("u-dc-hugo")));
    reports.clear();
    tapRow(*rowOf("u-dc-hugo"), 560, 30);  // no delete zone for a rep
    step(100);
    EXPECT_TRUE(last("click_item"));
}

TEST_F(TeamTest, AnInactiveRowIsHalfSeenWithoutMarkAndTakesNoTap)
{
    signInAndClear("DemoGroup002");  // Louis, group south
    showTeam({1, 0, 1, 1, "team-lyon", "group-south"});
    const ClipPtr& paul = rowOf("u-dc-paul");
    EXPECT_DOUBLE_EQ(paul->alpha(), 0.5);
    EXPECT_FALSE(markShown(*paul));
    EXPECT_TRUE(markShown(*rowOf("u-dc-lucas")));
    reports.clear();
    // Both the delete zone and the middle of the row are tried, since an inactive row must refuse
    // them alike. The step afterwards leaves time for a late dialog to show up.
    tapRow(*paul, 560);
    tapRow(*paul, 300);
    step(600);
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(AlertBox::isShowing());
}

TEST_F(TeamTest, ARowTapCountsWithinFifteenPixelsStraightAndAHeaderTapWithinFifteenOnEachAxis)
{
    signInAndClear("DemoLead0001");
    showTeam({1, 0, 0, 1, "team-lille", "group-north"});
    const Clip& julie = *rowOf("u-dc-julie");
    const double x = u(300), y = julie.y() + u(60);
    // Offsets are raw stage pixels, not design units. The straight distance decides, and exactly
    // 15 still counts: 12 and 10 pass on each axis but make 15.6 and are refused.
    const struct {
        double dx, dy;
        bool counts;
    } rowTaps[] = {{12, 10, false} /* 15.6 px */, {16, 0, false}, {10, 10, true} /* 14.1 px */, {0, 15, true}};
    for (const auto& t : rowTaps) {
        reports.clear();
        step(600);
        press(x, y);
        step(50);
        move(x + t.dx, y + t.dy);
        step(50);
        release(x + t.dx, y + t.dy);
        step(300);
        EXPECT_EQ(last("click_item") != nullptr, t.counts) << t.dx << ", " << t.dy;
    }
    reports.clear();
    step(600);
    // The header measures each axis by itself, so a move that a row would refuse still goes back
    // here.
    press(u(40), u(40));
    step(50);
    move(u(40) + 15, u(40) + 15);
    step(50);
    release(u(40) + 15, u(40) + 15);
    step(300);
    EXPECT_TRUE(last("click_back"));  // 21 px straight, 15 on each axis
}

// The integers follow the order of a context. The access code also names the test and its saved
// pictures.
struct HeaderCase {
    const char* code;
    int level, withGRP, withTL, withDC;
    const char* teamToken;
    const char* groupToken;
    const char* title;
};

class TeamHeader : public TeamTest, public ::testing::WithParamInterface<HeaderCase> {};

// A header freed at the hide must be rebuilt with its title, and the second picture must equal the
// first byte for byte.
TEST_P(TeamHeader, IsFreedAtTheHideAndTheNextShowTitlesItAgainAndLooksTheSame)
{
    const HeaderCase& c = GetParam();
    signInAndClear(c.code);
    const Context context{c.level, c.withGRP, c.withTL, c.withDC, c.teamToken, c.groupToken};
    showTeam(context);
    // The two saves use different names, so the second cannot overwrite the first.
    const std::string first = fileBytes(saveStage(std::string("team-header-first-show-") + c.code));
    hideTeam();
    EXPECT_EQ(team->header(), nullptr);
    showTeam(context, Screen::DIRECTION_LEFT);
    EXPECT_EQ(team->header()->mc()->text("title_txt")->text(), c.title);
    // The comparison sits inside EXPECT_TRUE so that a failure prints the message and not the
    // bytes of two pictures.
    EXPECT_TRUE(fileBytes(saveStage(std::string("team-header-second-show-") + c.code)) == first) << "the second show differs from the first";
}

// One viewer gets the header from the leader's row, the other from the head's own circle. The
// generated test names must be letters and digits, which the codes are.
INSTANTIATE_TEST_SUITE_P(
    Viewers, TeamHeader,
    ::testing::Values(HeaderCase{"DemoRep00002", 1, 0, 1, 1, "team-lille", "group-north", "T. LEFEBVRE"},
                      HeaderCase{"DemoHead0001", 3, 1, 0, 0, "", "", "DEMO CIRCLE - C. MARTIN"}),
    [](const ::testing::TestParamInfo<HeaderCase>& param) { return std::string(param.param.code); });

}  // namespace
