// The first ranking screen against the stand-in server: the general ranking of a rep
// and of the head, row taps, the mode band, the tabs of a short period list, a show
// without context, and the avatars of a list reloaded while pictures were coming.

#include "harness/LogCapture.h"
#include "harness/RankingFixture.h"

#include "toolkit/system/AppStage.h"
#include "views/screens/rankingOne/RankingOne.h"

#include "runtime/display/TextField.h"

#include <algorithm>

namespace {

// Drives a real ranking through taps and simulated time, then checks it from two sides: what the
// screen shows (list, rows, header texts, button frames) and what it reported, which the tests
// read back from calls. A test signs in first, because the scope put on the ranking comes from the
// signed-in user, then makes the ranking, shows it and steps the clock. Loading takes simulated
// time, so a row may be read only once listBuilt() is true again after a show or a reload.
class RankingOneTest : public RankingFixture {
protected:
    // Context and level are set before any show, since a show without a context is refused with a
    // log line. Level 1 gives the ranking of one team, level 3 the group managers.
    RankingOne& general(int level)
    {
        RankingOne& ranking = make<RankingOne>();
        ranking.context = RankingOne::BY_POINTS_OR_ACTIONS;
        ranking.level = level;
        ownScope(ranking);
        return ranking;
    }
    // Matches by user token, not by rank, so a changed order of the ranking does not matter. An
    // entry can exist without a row clip, hence the check of list.row(i) before it is
    // dereferenced. A missing row throws, which ends the test with the token in the message.
    static const Clip& rowOf(const RankingOne& ranking, const std::string& userToken)
    {
        const RankingList& list = *ranking.list();
        for (std::size_t i = 0; i < list.size(); ++i)
            if (RankingList::userTokenOf(list.entries()[i]) == userToken && list.row(i))
                return *list.row(i);
        throw std::runtime_error("no row in view for " + userToken);
    }
    static std::string rowText(const Clip& row, const char* field) { return row.mc()->text(field)->text(); }
};

// The first show builds the body and comes back 0.1 s later: a hide before then ends it.
TEST_F(RankingOneTest, AHideRightAfterTheFirstShowKeepsTheRankingHidden)
{
    signInWith("DemoRep00001");
    RankingOne& ranking = general(1);
    // Reports made up to here are dropped, so a "showed" found below could come from this show
    // alone.
    calls.clear();
    ranking.show(Screen::DIRECTION_RIGHT);
    // 50 ms is half of the 0.1 s pause, so the hide falls between the building of the body and its
    // return. The 3000 ms after it give any pending return ample time to fire.
    step(50);
    ranking.hide(Screen::DIRECTION_RIGHT);
    step(3000);
    EXPECT_FALSE(has("showed"));
    EXPECT_EQ(ranking.status(), Screen::HIDDED);
    EXPECT_EQ(ranking.list(), nullptr);
    // The buttons may exist already; what counts is that none of them hangs on the display list.
    for (const ClipPtr& button : ranking.modeButtons())
        EXPECT_EQ(button->displayListParent(), nullptr);
}

TEST_F(RankingOneTest, ARepSeesTheTeamRankedAndOpensOwnActionsOrAnotherRepsProfile)
{
    signInWith("DemoRep00001");
    RankingOne& ranking = general(1);
    showAndWait(ranking);
    saveStage("ranking-one-general-rep");

    ASSERT_GE(ranking.list()->size(), 2u);
    for (const rt::Record& entry : ranking.list()->entries())
        EXPECT_EQ(entry["user"]["team_token"], "team-lille");
    const Clip& julie = rowOf(ranking, "u-dc-julie");
    EXPECT_EQ(rowText(julie, "name_txt"), "Julie Petit");
    EXPECT_NE(rowText(julie, "maxime_txt").find(" - Lille"), std::string::npos);
    EXPECT_EQ(rowText(julie, "rank_txt"), RankingEntry::textOf(julie.data, "real_position"));
    EXPECT_EQ(rowText(julie, "points_txt"), RankingEntry::shownFigure(julie.data));

    // The second argument is where the row is hit: at 300 julie's row reports her actions, at 100
    // her profile. Hugo's row, another rep's, reports the profile at 300 too.
    tapRow(julie, 300);
    step(100);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().type, "click_item_actions");
    EXPECT_EQ(calls.back().fields["user_token"], "u-dc-julie");
    EXPECT_EQ(calls.back().fields["data"]["period"], ranking.period());
    // The report names the measure "points", while the screen's own mode() reads "score" for the
    // same default.
    EXPECT_EQ(calls.back().fields["data"]["mode"], "points");
    EXPECT_FALSE(calls.back().fields.contains("produitToken"));

    tapRow(rowOf(ranking, "u-dc-hugo"), 300);
    step(100);
    EXPECT_EQ(calls.back().type, "click_item_profile");
    tapRow(julie, 100);
    step(100);
    EXPECT_EQ(calls.back().type, "click_item_profile");
}

TEST_F(RankingOneTest, TheHeadSeesGroupManagersAndDrillsIntoOne)
{
    signInWith("DemoHead0001");
    RankingOne& ranking = general(3);
    showAndWait(ranking);
    saveStage("ranking-one-general-head");

    ASSERT_EQ(ranking.list()->size(), 2u);
    // An entry in the list does not guarantee a drawn row, so the pointer is checked before it is
    // dereferenced.
    ASSERT_NE(ranking.list()->row(0), nullptr);
    const Clip& first = *ranking.list()->row(0);
    EXPECT_EQ(first.data["user"]["role"], "GRP");
    // A group manager's line has two spaces after the dash, where a rep's line goes on with the
    // team, as in " - Lille".
    EXPECT_NE(rowText(first, "maxime_txt").find(" -  "), std::string::npos);
    tapRow(first, 400);
    step(100);
    EXPECT_EQ(calls.back().type, "click_item");
    EXPECT_EQ(calls.back().fields["data"]["user"]["poste"], first.data["user"]["poste"]);
}

TEST_F(RankingOneTest, TheModeBandBesideTheButtonsDoesNothingAndAButtonReloadsInItsMode)
{
    signInWith("DemoRep00001");
    RankingOne& ranking = general(1);
    showAndWait(ranking);

    tapDesign(340, 140);  // on the header, right of the three buttons
    step(100);
    EXPECT_TRUE(ranking.listBuilt());
    EXPECT_EQ(ranking.mode(), "score");
    // Frame 1 is the chosen button and frame 2 an unchosen one: after the tap on record below,
    // button 0 goes to 2 and button 1 to 1.
    EXPECT_EQ(ranking.modeButtons()[0]->currentFrame(), 1);

    tapDesign(160, 135);  // the record button
    step(50);
    // The old rows go at once and the new ones come later, so rows must not be looked up before
    // the wait below has ended.
    EXPECT_FALSE(ranking.listBuilt());
    EXPECT_EQ(RankingOne::rankingMode(), "record");
    EXPECT_EQ(ranking.modeButtons()[0]->currentFrame(), 2);
    EXPECT_EQ(ranking.modeButtons()[1]->currentFrame(), 1);
    ASSERT_TRUE(stepUntil([&] { return ranking.listBuilt(); }, 10'000));
    const Clip& julie = rowOf(ranking, "u-dc-julie");
    EXPECT_TRUE(julie.data.contains("record")) << "the server ranked by records";
}

TEST_F(RankingOneTest, AShortPeriodListLeavesTheMissingTabsEmptyAndInert)
{
    signInWith("DemoRep00001");
    // Two codes for a header with more tabs: index 0 gets "s", index 1 gets "m", and index 2 stays
    // an empty string. The list is set before the ranking is made and shown.
    User::setPERIODS("s,m");
    RankingOne& ranking = general(1);
    showAndWait(ranking);
    EXPECT_EQ(ranking.tabCodes()[2], "");
    EXPECT_EQ(ranking.headerSymbol()->text("trimestre_txt")->text(), "");

    // Kept as a copy, to compare after a tap that must change nothing.
    const std::string period = ranking.period();
    tapDesign(400, 215);  // the third tab
    step(100);
    EXPECT_EQ(ranking.period(), period);
    EXPECT_TRUE(ranking.listBuilt());

    tapDesign(240, 215);  // the second tab: the month
    ASSERT_TRUE(stepUntil([&] { return ranking.listBuilt(); }, 10'000));
    EXPECT_EQ(ranking.period(), "m");
    EXPECT_EQ(ranking.headerSymbol()->text("mois_txt")->textColor(), RankingScreen::TAB_ON);
}

TEST_F(RankingOneTest, AShowWithoutContextLogsOnceAndLeavesTheScreenAsItWas)
{
    signInWith("DemoRep00001");
    RankingOne& ranking = make<RankingOne>();
    const std::string status = ranking.status();
    // The capture has to exist before the show, or the one log line would be missed.
    LogCapture log;
    ranking.show(Screen::DIRECTION_RIGHT);
    // One second is well past the 0.1 s after which a first show comes back, so a late second log
    // line or a late "showed" would be seen.
    step(1000);
    EXPECT_EQ(ranking.status(), status);
    EXPECT_EQ(ranking.list(), nullptr);
    EXPECT_EQ(log.count(RankingScreen::NO_CONTEXT_ERROR), 1);
    EXPECT_FALSE(has("showed"));
}

TEST_F(RankingOneTest, AListReloadedWhilePicturesWereComingGetsEveryAvatarOfItsOwnRows)
{
    signInWith("DemoHead0001");
    RankingOne& ranking = general(1);
    // Set after general(), so that the scope given there cannot replace the team chosen here.
    ranking.teamToken = "team-lille";
    ranking.show(Screen::DIRECTION_RIGHT);
    // The first rows come into view and ask for their pictures...
    ASSERT_TRUE(stepUntil([&] { return ranking.list() && ranking.list()->drawnCount() > 0; }, 10'000));
    // ...and the list is reloaded before they came.
    RankingOne::setRankingMode(AppStage::stage()->fullScreenWidth() * 0.5);
    ASSERT_TRUE(stepUntil([&] { return ranking.listBuilt(); }, 10'000));
    // True once each entry has a row and each row carries its loaded picture. The last line makes
    // an empty list count as not ready; without it the loop would have nothing to refuse and the
    // wait would end at once.
    const auto allPictures = [&] {
        const RankingList& list = *ranking.list();
        for (std::size_t i = 0; i < list.size(); ++i)
            if (!list.row(i) || !list.row(i)->hasField("image_loaded"))
                return false;
        return !list.empty();
    };
    EXPECT_TRUE(stepUntil(allPictures, 10'000));
    EXPECT_EQ(RankingOne::rankingMode(), "record");
}

}  // namespace
