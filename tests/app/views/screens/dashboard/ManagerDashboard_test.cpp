// The managers' dashboards on their own: what the board shows before any reply, the
// taps of each role and the measure menu.

#include "harness/DashboardFixture.h"

#include "views/screens/dashboard/GRPDashboard.h"
#include "views/screens/dashboard/Histogram.h"
#include "views/screens/dashboard/TLDashboard.h"
#include "views/screens/dashboard/TopMenu.h"

#include "models/Label.h"

#include "runtime/display/TextField.h"
#include "runtime/text/TextCase.h"

#include <string>
#include <vector>

namespace {

// Drives the managers' dashboards without a sign-in, from a user record that the test fills by
// hand. SetUp adds the team and group fields, a test then sets the role and calls arrived() with
// the matching dashboard class, and only after that may manager(), cell() and tapAt() be used,
// since they go through dashboard_. What a tap causes is read from the calls the fixture collects,
// what the board shows from its text fields.
class ManagerDashboardTest : public DashboardFixture {
protected:
    void SetUp() override
    {
        DashboardFixture::SetUp();
        user["team_name"] = "Lille";
        user["group_name"] = "Nord";
        user["group_token"] = "group-north";
    }
    ManagerDashboard& manager() { return static_cast<ManagerDashboard&>(*dashboard_); }
    std::string cell(const char* field) { return manager().boardClip()->mc()->text(field)->text(); }
    // Taps at a design point and gives what the dashboard reported meanwhile.
    std::vector<std::string> tapAt(double x, double y)
    {
        // Remembering the count first leaves out whatever was reported before this tap, so an
        // empty result means that the tap itself sent nothing.
        const std::size_t before = calls.size();
        tap(u(x), u(y));
        step(300);
        return typesSince(before);
    }
};

TEST_F(ManagerDashboardTest, BeforeAnyReplyTheBoardShowsZerosThePlaceholderAndTheAvatar)
{
    user["role"] = "grp";
    arrived<GRPDashboard>();
    EXPECT_EQ(cell("value1_txt"), "0");
    EXPECT_EQ(cell("value3_txt"), "0.0");
    EXPECT_EQ(cell("value4_txt"), "0");  // no reps
    // The avatar's place holds the test picture's colour, which shows that the picture was drawn
    // and not merely requested.
    EXPECT_EQ(backdropPixel(102, 277), PICTURE_COLOUR);
    EXPECT_TRUE(GRPDashboard::isShowed());
    EXPECT_FALSE(TLDashboard::isShowed());
}

// One tap and the report types it must cause, in order; an empty `sends` means that the tap must
// stay without effect.
struct ManagerTap {
    const char* name;
    double x, y;  // design units
    std::vector<std::string> sends;
};

// A fixture of its own, because the plain tests on ManagerDashboardTest take no parameter.
class GroupManagerTaps : public ManagerDashboardTest, public testing::WithParamInterface<ManagerTap> {};

TEST_P(GroupManagerTaps, SendTheZoneUnderTheRelease)
{
    user["role"] = "grp";
    arrived<GRPDashboard>();
    EXPECT_EQ(tapAt(GetParam().x, GetParam().y), GetParam().sends);
}

// The last case shares y 610 with bestRepRow and differs only in x, 400 against 100: the row
// answers on its names and not across its whole width.
INSTANTIATE_TEST_SUITE_P(
    Zones, GroupManagerTaps,
    testing::Values(ManagerTap{"avatar", 100, 275, {Dashboard::CLICK_AVATAR}},
                    ManagerTap{"buttonOne", 150, 1080, {Dashboard::CLICK_SEND_MESSAGE}},
                    ManagerTap{"buttonTwo", 450, 1080, {Dashboard::CLICK_LISTE_CHALLENGES}},
                    ManagerTap{"bestTeamRow", 100, 570, {ManagerDashboard::CLICK_BEST_TEAM_NAME}},
                    ManagerTap{"bestRepRow", 100, 610, {ManagerDashboard::CLICK_BEST_REP_NAME}},
                    ManagerTap{"totalsRow", 100, 490, {}},
                    ManagerTap{"boardRightOfTheNames", 400, 610, {}}),
    [](const auto& row) { return std::string(row.param.name); });

// The same point means different things to the two roles: at (100, 570) a group manager gets the
// best team, a team leader the best rep.
TEST_F(ManagerDashboardTest, TheTeamLeadersBoardAnswersOnTheBestRepsRowOnlyWithItsToken)
{
    user["role"] = "tl";
    arrived<TLDashboard>();
    EXPECT_TRUE(tapAt(100, 530).empty());  // the per-rep row
    // An ASSERT, because calls.back() below needs at least one call to exist.
    ASSERT_EQ(tapAt(100, 570), std::vector<std::string>{ManagerDashboard::CLICK_BEST_REP_NAME});
    EXPECT_EQ(calls.back().fields, (rt::Record{{"user_token", ""}}));  // before any reply
}

// The open list lies over the avatar: a release on its last row chooses the stars.
TEST_F(ManagerDashboardTest, AMeasureChosenOverTheAvatarRedrawsTheBoardAtOnce)
{
    user["role"] = "grp";
    arrived<GRPDashboard>();
    EXPECT_TRUE(tapAt(100, 135).empty());
    ASSERT_TRUE(manager().topMenu()->isOpened());
    // An empty result also shows that the release did not reach the avatar underneath, which would
    // have reported CLICK_AVATAR.
    EXPECT_TRUE(tapAt(100, 290).empty());  // the third row: stars
    EXPECT_FALSE(manager().topMenu()->isOpened());
    EXPECT_EQ(manager().topMenu()->selectedItem(), TopMenu::STARS);
    // The label is read right after the tap's 300 ms, with no reply fed in between, so the choice
    // alone changed it.
    EXPECT_EQ(cell("boardLabel1_txt"), rt::upperCase(Label::label("stars_tmpl")));
}

}  // namespace
