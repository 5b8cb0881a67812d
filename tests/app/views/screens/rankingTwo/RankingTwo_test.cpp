// The second ranking screen against the stand-in server: the region ranking of the
// head and of a group manager, the reply's head user as badge, and the row results.

#include "harness/RankingFixture.h"

#include "models/Label.h"
#include "views/screens/rankingTwo/RankingTwo.h"
#include "views/userBadge/UserBadge.h"

#include "runtime/display/TextField.h"
#include "runtime/text/TextCase.h"

namespace {

// Runs the region ranking through sign-in, show, tap and report, reading the rows from the list
// and the outcome from calls. The same tap on a row leads to a drill-down or to a profile
// depending on who is signed in. A change of period empties the list first and fills it later, so
// the tests wait for listBuilt() before they count rows.
class RankingTwoTest : public RankingFixture {
protected:
    // The region is taken from the signed-in user, so the sign-in must come first. It is set after
    // ownScope, which therefore cannot overwrite it.
    RankingTwo& byRegion()
    {
        RankingTwo& ranking = make<RankingTwo>();
        ranking.context = RankingTwo::BY_REGION;
        ranking.level = 3;
        ownScope(ranking);
        ranking.regionToken = User::GROUP_TOKEN();
        return ranking;
    }
    // Gives null both for an unknown user and for an entry whose row is not drawn. The pointer is
    // borrowed from the list, which keeps the clip.
    static const Clip* rowOf(const RankingTwo& ranking, const std::string& userToken)
    {
        const RankingList& list = *ranking.list();
        for (std::size_t i = 0; i < list.size(); ++i)
            if (RankingList::userTokenOf(list.entries()[i]) == userToken)
                return list.row(i).get();
        return nullptr;
    }
};

TEST_F(RankingTwoTest, TheHeadRanksTheRegionsAndDrillsIntoEach)
{
    signInWith("DemoHead0001");
    RankingTwo& ranking = byRegion();
    showAndWait(ranking);
    step(500);  // the badge has landed
    saveStage("ranking-two-by-region");

    // Built from the labels rather than written out, so a changed label text does not break the
    // test; the header shows it in capitals.
    EXPECT_EQ(ranking.headerSymbol()->text("title_txt")->text(),
              rt::upperCase(Label::label("ranking-title") + " " + Label::label("respgrps_tmpl")));
    ASSERT_EQ(ranking.list()->size(), 2u);
    EXPECT_EQ(ranking.userBadgeData["user_token"], "u-ceo-camille") << "the reply's head user";
    ASSERT_NE(UserBadge::existing(), nullptr);
    const Clip* south = rowOf(ranking, "u-grp-louis");
    ASSERT_NE(south, nullptr);
    tapRow(*south, 300);
    step(100);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().type, "click_item");
    EXPECT_EQ(calls.back().fields["data"]["user"]["poste"], rt::upperCase(Label::label("respgrp_tmpl")));
    EXPECT_FALSE(calls.back().fields.contains("group_name"));
    EXPECT_FALSE(calls.back().fields.contains("produitToken"));
    EXPECT_EQ(calls.back().fields["data"]["mode"], "points");
}

TEST_F(RankingTwoTest, AGroupManagerDrillsIntoOwnRegionAndOpensTheOthersProfile)
{
    signInWith("DemoGroup001");
    RankingTwo& ranking = byRegion();
    showAndWait(ranking);
    // Nadia's row is the manager's own region and opens the next ranking; the same tap on Louis's
    // row opens a profile.
    tapRow(*rowOf(ranking, "u-grp-nadia"), 300);
    step(100);
    EXPECT_EQ(calls.back().type, "click_item");
    tapRow(*rowOf(ranking, "u-grp-louis"), 300);
    step(100);
    EXPECT_EQ(calls.back().type, "click_item_profile");
}

TEST_F(RankingTwoTest, APeriodTabReloadsTheRowsAfterAPause)
{
    signInWith("DemoHead0001");
    RankingTwo& ranking = byRegion();
    showAndWait(ranking);
    // With the full period list the four tabs carry s, m, t and a. The tap at 560 hits the fourth,
    // so the period becomes "a".
    EXPECT_EQ(ranking.tabCodes(), (std::array<std::string, 4>{"s", "m", "t", "a"}));
    tapDesign(560, 215);
    // After 50 ms the period has already changed while the rows are gone and not yet reloaded.
    step(50);
    EXPECT_TRUE(ranking.list()->empty());
    EXPECT_EQ(ranking.period(), "a");
    ASSERT_TRUE(stepUntil([&] { return ranking.listBuilt(); }, 10'000));
    EXPECT_EQ(ranking.list()->size(), 2u);
}

}  // namespace
