// The participant-type chooser of a new challenge: the buttons and their places by
// role, and what each tap reports.

#include "harness/SignedInAppFixture.h"

#include "data/User.h"
#include "views/screens/addChallenge/SelectChallengeTeamTypeV2.h"

#include "runtime/display/TextField.h"
#include "runtime/text/TextCase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// The number of places is not the number of buttons. A "tl" has two buttons laid out over 3
// places, and a "dc" has none yet still counts 3. Only a "ceo" with groups fills 4.
TEST(SelectChallengeTeamTypeV2Rules, EachManagerGetsTheKindsHeMayCreate)
{
    using Chooser = SelectChallengeTeamTypeV2;
    const struct {
        const char* role;
        int useGroup;
        // Indexed like buttons() and SLOTS, which the screen test below relies on when it walks
        // all three with one index.
        std::array<bool, 4> slots;
        int places;
    } rows[] = {{"tl", 1, {true, false, false, true}, 3},
                {"grp", 1, {true, true, false, true}, 3},
                {"ceo", 0, {true, true, false, true}, 3},
                {"ceo", 1, {true, true, true, true}, 4},
                {"dc", 1, {false, false, false, false}, 3}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.role) + " " + std::to_string(row.useGroup));
        EXPECT_EQ(Chooser::slotsOf(row.role, row.useGroup), row.slots);
        EXPECT_EQ(Chooser::placesOf(row.role, row.useGroup), row.places);
    }
}

class ChallengeTeamTypeChooser : public SignedInAppFixture, public ::testing::WithParamInterface<const char*> {
protected:
    // The chooser goes before the fixture's own teardown. The null check covers a test that
    // stopped before making one.
    void TearDown() override
    {
        if (chooser)
            chooser->destroy();
        SignedInAppFixture::TearDown();
    }
    std::shared_ptr<SelectChallengeTeamTypeV2> chooser;
    std::vector<std::string> reports;
    rt::Trackable owner_;
};

TEST_P(ChallengeTeamTypeChooser, TheRolesButtonsAreNumberedInTheirPlacesAndReportTheirKind)
{
    signInAndClear(GetParam());
    // A chooser that already exists is destroyed first, so that the one under test is built
    // afresh.
    if (auto* made = SelectChallengeTeamTypeV2::existing())
        made->destroy();
    chooser = std::make_shared<SelectChallengeTeamTypeV2>(
        -1, ComponentCallback(owner_, "test", [this](const CallbackData& d) { reports.push_back(d.type); }));
    step(500);
    chooser->show();
    ASSERT_TRUE(stepUntil([this] { return chooser->status() == Screen::VISIBLE; }, 3000));
    step(200);
    // Lower case matches the role keys of the rules table above, and a missing role becomes an
    // empty string.
    const std::string role = rt::lowerCase(User::ROLE().value_or(""));
    const auto offered = SelectChallengeTeamTypeV2::slotsOf(role, User::USE_GROUP());
    const int places = SelectChallengeTeamTypeV2::placesOf(role, User::USE_GROUP());
    const auto& buttons = chooser->buttons();
    const double height = buttons[0]->height();
    // The height left under the top 100 design units, less the buttons, is shared into one more
    // gap than there are places. With 1000 pixels free, 3 places and buttons of 200, each gap is
    // trunc((1000 - 600) / 4) = 100.
    const double gap = std::trunc((Screen::BOTTOM() - u(100) - places * height) / (places + 1));
    double top = u(100) + gap;
    int number = 0;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(i);
        // A slot that is not offered collapses to no height and moves neither top nor number. For
        // a "tl", slots 0 and 3 therefore stand in the first two places, numbered 1 and 2.
        if (!offered[i]) {
            EXPECT_EQ(buttons[i]->height(), 0);
            continue;
        }
        EXPECT_NEAR(buttons[i]->y(), top, 1);
        EXPECT_EQ(buttons[i]->mc()->text("nbr_txt")->text(), std::to_string(++number));
        top += height + gap;
        // Emptied before each tap, so the single report counted below can only come from this
        // button.
        reports.clear();
        tapOn(*buttons[i]);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0], SelectChallengeTeamTypeV2::SLOTS[i].report);
    }
    saveStage(std::string("SelectChallengeTeamTypeV2-") + role);
    reports.clear();
    // This point lies above the first button, which starts at 100 design units plus a gap, so the
    // tap must report the back and nothing else.
    tapDesign(50, 50);
    EXPECT_EQ(reports, (std::vector<std::string>{SelectChallengeTeamTypeV2::CLICK_BACK}));
}

INSTANTIATE_TEST_SUITE_P(Managers, ChallengeTeamTypeChooser,
                         ::testing::Values("DemoLead0001", "DemoGroup001", "DemoHead0001"));

}  // namespace
