// A challenge's full ranking from its record alone: the tabs by level, the 100-row cap,
// the name search and the rep's own place over the whole tab.

#include "ChallengeScreensFixture.h"

#include "models/Label.h"
#include "views/searchWindow/SearchWindow.h"

#include "runtime/display/TextField.h"

#include <gtest/gtest.h>

namespace {

using ChallengeRankingTest = ChallengeScreensFixture;

// One entry of the ranking. The score falls as the rank rises, from 1999 at rank 1 to 1850 at rank
// 150, so the order of the list and the order of the scores agree.
rt::Record participant(int rank, const std::string& token, const std::string& first, const std::string& last,
                       const char* role = "DC")
{
    return {{"user_token", token},    {"pict_token", ""},          {"firstname", first},   {"lastname", last},
            {"role", role},           {"poste", "Commercial"},     {"team_name", "Lille"}, {"team_token", "team-lille"},
            {"group_token", "group-north"}, {"group_name", "Nord"}, {"score", 2000 - rank}};
}

// A one-team challenge of 150 reps ranked best first; `viewerAt` (1-based) holds `viewer`.
ChallengeRecord::Shared bigChallenge(int viewerAt = 0, const std::string& viewer = "")
{
    // Ranks start at 1, so the default viewerAt of 0 matches nobody and the record holds no
    // viewer. Rank 130 has the one surname that differs, placed beyond the 100 displayed rows for
    // the search to find, unless the viewer takes that rank.
    rt::Record reps = rt::Record::array();
    for (int rank = 1; rank <= 150; ++rank)
        reps.push_back(rank == viewerAt ? participant(rank, viewer, "Julie", "Petit")
                                        : participant(rank, "u-p" + std::to_string(rank), "Rep" + std::to_string(rank),
                                                      rank == 130 ? "Zanzibar" : "Martin"));
    return std::make_shared<rt::Record>(rt::Record{{"challenge_token", "ch-big"},
                                                   {"title", "Grand Chelem"},
                                                   {"context", "context_first_to_groseilles"},
                                                   {"groseilles", 50},
                                                   {"level", 1},
                                                   {"users_ATC", {{"users", reps}}}});
}

// Reads the displayed entries, not the whole tab. The list must exist, since it is dereferenced
// without a check.
std::vector<int> ranksShown(const ChallengeRanking& ranking)
{
    std::vector<int> ranks;
    for (const rt::Record& entry : ranking.list()->entries())
        ranks.push_back(entry["real_position"].get<int>());
    return ranks;
}

// The cap applies to the displayed list only: wholeList() keeps all 150 entries, and the search
// works on reps that have no row.
TEST_F(ChallengeRankingTest, AHundredRowsOfAHundredAndFiftyAndTheSearchReachesBeyond)
{
    signInAndMakeScreens("DemoHead0001");
    detail->setData(bigChallenge());
    openRanking();
    EXPECT_EQ(ranking->tab(), ChallengeRanking::Tab::Reps);
    EXPECT_EQ(ranking->wholeList().size(), 150u);
    ASSERT_EQ(ranking->list()->size(), 100u);
    EXPECT_EQ(ranksShown(*ranking).back(), 100);
    // The ranks are written into the shared record, for the whole tab.
    EXPECT_EQ((*detail->data())["users_ATC"]["users"][129]["real_position"], 130);
    const auto& header = ranking->header()->mc();
    EXPECT_EQ(header->text("typeChallenge_txt")->text().find("50") != std::string::npos, true);
    // A tab that is not offered has an empty caption.
    EXPECT_EQ(header->text("rrg_txt")->text(), "") << "a one-team challenge has the reps tab only";
    EXPECT_EQ(header->text("dc_txt")->textColor(), ChallengeRanking::TAB_ON);
    saveStage("ChallengeRanking-reps-fr");

    // A tap on the team leaders' zone does nothing here.
    reports.clear();
    // The middle of the header near its bottom edge, the same spot that picks the team leaders in
    // the between-groups test.
    tap(ranking->header()->width() * 0.5, ranking->header()->y() + ranking->header()->height() * 0.9);
    step(800);
    EXPECT_EQ(ranking->tab(), ChallengeRanking::Tab::Reps);

    // Two letters search nothing; three find the 130th in any case.
    const ClipPtr& bar = ranking->bar()->clip();
    // The tap on the left part of the bar gives it the typing, and the one further right launches
    // the search.
    tap(bar->x() + u(300), bar->y() + bar->height() / 2);
    runtime().typeText("zA");
    tap(bar->x() + u(600), bar->y() + bar->height() / 2);
    step(800);
    EXPECT_EQ(SearchWindow::searchWindow(), nullptr);
    tap(bar->x() + u(300), bar->y() + bar->height() / 2);
    // This adds to the "zA" still in the bar, giving "zAN", which matches "Zanzibar" whatever the
    // case.
    runtime().typeText("N");
    tap(bar->x() + u(600), bar->y() + bar->height() / 2);
    // The window is tested before its rows, because the pointer is null until a search opens it.
    ASSERT_TRUE(stepUntil([] { return SearchWindow::searchWindow() && !SearchWindow::searchWindow()->rows().empty(); },
                          5000));
    step(800);
    ASSERT_EQ(SearchWindow::searchWindow()->rows().size(), 1u);
    const Clip& found = *SearchWindow::searchWindow()->rows().front();
    EXPECT_EQ(found.data["user_token"], "u-p130");
    const auto& window = *SearchWindow::searchWindow()->container();
    // The row's position is relative to the window's container, so both offsets are added to get
    // the point on the stage.
    tap(window.x() + found.x() + found.width() / 2, window.y() + found.y() + found.height() / 2);
    // Waits for the new size as well as the controls, so that the old list of 100 cannot satisfy
    // it. The seven rows are rank 130 with three on either side.
    ASSERT_TRUE(stepUntil([this] { return ranking->controlsOn() && ranking->list()->size() == 7; }, 8000));
    EXPECT_EQ(ranksShown(*ranking), (std::vector<int>{127, 128, 129, 130, 131, 132, 133}));
    step(500);
    saveStage("ChallengeRanking-search-fr");
}

TEST_F(ChallengeRankingTest, ARepSeesHisOwnPlaceAmongTheThreeBeforeAndAfterAndTheTopAgain)
{
    signInAndMakeScreens("DemoRep00001");
    // The viewer's token is that of the rep signed in, which lets the bar find her place, here
    // outside the 100 displayed rows.
    detail->setData(bigChallenge(130, "u-dc-julie"));
    openRanking();
    ASSERT_EQ(ranking->bar()->kind(), RankingSearchBar::Kind::MyPosition);
    const ClipPtr& bar = ranking->bar()->clip();
    tapOn(*bar);
    ASSERT_TRUE(stepUntil([this] { return ranking->controlsOn() && ranking->list()->size() == 7; }, 8000));
    EXPECT_EQ(ranksShown(*ranking), (std::vector<int>{127, 128, 129, 130, 131, 132, 133}));
    // "position" is the 1-based slot inside the window, so rank 130 in a window starting at 127
    // has slot 4. "real_position" remains the rank in the whole tab.
    EXPECT_EQ((*detail->data())["users_ATC"]["users"][129]["position"], 4) << "Julie's slot in the window";
    // The same bar is a toggle: a second tap returns to the capped list.
    tapOn(*ranking->bar()->clip());
    ASSERT_TRUE(stepUntil([this] { return ranking->controlsOn() && ranking->list()->size() == 100; }, 8000));

    // The row of a rep of another team opens his profile; Julie's own row her actions.
    detail->setData(bigChallenge(1, "u-dc-julie"));
    ranking->hide(Screen::DIRECTION_LEFT);
    step(1000);
    // The new record is handed over while the ranking is hidden, so that the next show builds the
    // list from it.
    ranking->setChallengeData(detail->data());
    ranking->show(Screen::DIRECTION_LEFT);
    ASSERT_TRUE(stepUntil([this] { return ranking->controlsOn(); }, 5000));
    step(500);
    // Fatal, because the row is dereferenced just below.
    ASSERT_NE(ranking->list()->row(0), nullptr);
    const Clip& first = *ranking->list()->row(0);
    reports.clear();
    tap(first.x() + u(400), first.y() + first.height() / 2);
    ASSERT_TRUE(reported("click_item_actions"));
    // The report names the challenge, so the receiver can tell which one the actions belong to.
    EXPECT_EQ(last("click_item_actions")->fields["challenge_token"], "ch-big");
    tapOn(*ranking->bar()->clip());
    // The window is cut at the top of the list: rank 1 has nobody before it, which leaves itself
    // and the three after, four rows instead of seven.
    ASSERT_TRUE(stepUntil([this] { return ranking->controlsOn() && ranking->list()->size() == 4; }, 8000));
    EXPECT_EQ(ranksShown(*ranking), (std::vector<int>{1, 2, 3, 4}));
    ASSERT_NE(ranking->list()->row(1), nullptr);
    const Clip& second = *ranking->list()->row(1);
    tap(second.x() + u(400), second.y() + second.height() / 2);
    ASSERT_TRUE(reported("click_item_profile"));
}

// A rep who is not among the reps of the tab: the toggle falls back to the whole list,
// whose controls answer again.
TEST_F(ChallengeRankingTest, ARepAbsentFromTheTabGetsTheWholeListBack)
{
    signInAndMakeScreens("DemoRep00001");
    detail->setData(bigChallenge());
    openRanking();
    tapOn(*ranking->bar()->clip());
    ASSERT_TRUE(stepUntil([this] { return ranking->controlsOn(); }, 8000));
    EXPECT_EQ(ranking->list()->size(), 100u);
    // Neither the search nor the bar may stay in the own-place state when no place was found, or
    // they would disagree with the whole list on display.
    EXPECT_FALSE(ranking->search().personInForce());
    EXPECT_FALSE(ranking->bar()->selected());
    reports.clear();
    // The back tap shows that the screen really answers again, beyond what controlsOn() says.
    tapDesign(50, 50);
    EXPECT_TRUE(reported(ChallengeRanking::CLICK_BACK));
}

// Checks each tab by its number of rows, then opens a second challenge to see that the picked tab
// outlives the first.
TEST_F(ChallengeRankingTest, ABetweenGroupsChallengeOffersThreeTabsAndKeepsThePickedOneForTheNext)
{
    signInAndMakeScreens("DemoHead0001");
    showList();
    openDetail("ch-circle-groups");
    openRanking();
    EXPECT_EQ(ranking->tab(), ChallengeRanking::Tab::GroupManagers);
    EXPECT_EQ(ranking->list()->size(), 2u);
    // The bar's clip exists on this tab too but is off the display list, which is what the index
    // of -1 means.
    EXPECT_EQ(ranking->bar()->clip()->displayListIndex(), -1) << "the bar belongs to the reps tab";
    saveStage("ChallengeRanking-groups-fr");
    const auto& head = *ranking->header();
    tap(head.width() * 0.5, head.y() + head.height() * 0.9);
    // The row counts 2, 4 and 5 differ from tab to tab, so each wait can only end on the newly
    // built list.
    ASSERT_TRUE(stepUntil([this] { return ranking->controlsOn() && ranking->list()->size() == 4; }, 8000));
    EXPECT_EQ(ranking->tab(), ChallengeRanking::Tab::TeamLeaders);
    saveStage("ChallengeRanking-leaders-fr");
    tap(head.width() * 0.9, head.y() + head.height() * 0.9);
    ASSERT_TRUE(stepUntil([this] { return ranking->controlsOn() && ranking->list()->size() == 5; }, 8000));
    EXPECT_GE(ranking->bar()->clip()->displayListIndex(), 0);
    step(500);
    saveStage("ChallengeRanking-reps-groups-fr");

    // Back to the detail, then the north's all-teams duel: still on the reps.
    ranking->hide(Screen::DIRECTION_RIGHT);
    step(1000);
    // The tab choice must be kept apart from the record: the record is gone here, yet the next
    // challenge opens on the reps.
    EXPECT_EQ(ranking->challengeData(), nullptr) << "back forgets the record";
    detail->hide(Screen::DIRECTION_RIGHT);
    step(1000);
    list->show(Screen::DIRECTION_LEFT);
    // The list has to take taps again before a challenge can be opened from it.
    ASSERT_TRUE(stepUntil([this] { return list->tapsOn(); }, 3000));
    openDetail("ch-north-teams");
    openRanking();
    EXPECT_EQ(ranking->tab(), ChallengeRanking::Tab::Reps);
}

// The home corner during a rebuild: the pending steps build nothing on the hidden screen.
TEST_F(ChallengeRankingTest, AHideToTheRightDuringARebuildCancelsItsSteps)
{
    signInAndMakeScreens("DemoHead0001");
    detail->setData(bigChallenge());
    openRanking();
    // Leaving to the left and coming back sets off the rebuild that the next hide interrupts.
    ranking->hide(Screen::DIRECTION_LEFT);
    step(1000);
    ranking->show(Screen::DIRECTION_LEFT);
    // The screen counts as visible before the rebuild has finished, and that gap is the moment
    // under test.
    ASSERT_TRUE(stepUntil([this] { return ranking->status() == Screen::VISIBLE; }, 3000));
    ranking->hide(Screen::DIRECTION_RIGHT);  // the rebuild's steps are still to come
    // Long enough for steps left pending to run. If one did, it would give the hidden screen a
    // list again, which the checks below would show.
    step(3000);
    EXPECT_EQ(ranking->status(), Screen::HIDDED);
    EXPECT_EQ(ranking->list(), nullptr);
    EXPECT_TRUE(ranking->wholeList().empty());
}

}  // namespace
