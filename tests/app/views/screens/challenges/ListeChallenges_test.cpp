// The challenge list against the stand-in server's demo challenges, and one card made
// from a record of its own.

#include "ChallengeScreensFixture.h"

#include "models/Label.h"
#include "views/screens/challenges/ChallengeCard.h"

#include <gtest/gtest.h>

namespace {

using ChallengeScreens = ChallengeScreensFixture;

TEST_F(ChallengeScreens, ARepSeesRunningAndFinishedCardsWithHisOutcomeAndOpensADetailOrALeader)
{
    signInAndMakeScreens("DemoRep00001");  // Julie, Lille, French
    showList();
    ASSERT_EQ(list->cards().size(), 5u);
    EXPECT_EQ(list->addButton()->height(), 0) << "no add button for a rep";
    // Without an add button the cards start at 150; a manager's start 30 below the button.
    EXPECT_NEAR(list->cards()[0]->y(), u(150), 1);

    const Clip& spring = *card("ch-lille-spring");
    EXPECT_FALSE(visible(spring, "winner_mc") || visible(spring, "looser_mc") || visible(spring, "closed_mc"));
    EXPECT_EQ(text(spring, "subtitle_txt"), "PRINTEMPS LILLOIS");
    EXPECT_EQ(text(spring, "nbrAtc_txt"), "220");
    EXPECT_EQ(text(spring, "creator_txt"), "");
    EXPECT_EQ(text(spring, "titleAatc_txt"), "") << "a one-team challenge shows the reps only";
    const Clip& winter = *card("ch-lille-winter");
    EXPECT_TRUE(visible(winter, "winner_mc")) << "Julie won it";
    EXPECT_FALSE(visible(winter, "closed_mc"));
    const Clip& autumn = *card("ch-groups-autumn");
    EXPECT_TRUE(visible(autumn, "closed_mc")) << "a rep on a between-groups challenge: closed";
    saveStage("ListeChallenges-rep-running-fr");

    // A tap where a manager's add button stands does nothing; the leader's portrait
    // opens his card; the rest of the card the detail, with the card's own record.
    reports.clear();
    tapDesign(300, 130);
    EXPECT_TRUE(reports.empty());
    // The portraits lie about 460 below the top of a card, and the horizontal position picks the
    // column: 100 falls on the reps' leader. At 500, where a one-team card has no third column,
    // the same height belongs to the card itself and opens the detail.
    tap(u(100), spring.y() + u(460));
    ASSERT_TRUE(reported(ListeChallenges::CLICK_ITEM_PROFIL));
    EXPECT_EQ(last(ListeChallenges::CLICK_ITEM_PROFIL)->fields["user_token"], "u-dc-julie");
    tap(u(500), spring.y() + u(460));
    ASSERT_TRUE(reported(ListeChallenges::CLICK_DETAILS_CHALLENGE)) << "no third column on a one-team card";
    EXPECT_EQ(list->opened(), list->records()[0]);

    // Down to the finished ones, then away to the left and back: the same cards.
    drag({u(320), u(1000)}, {u(320), u(100)}, 8, 20);
    step(2500);
    saveStage("ListeChallenges-rep-finished-fr");
    // The card's address serves as its identity: finding it again after the return shows that the
    // cards were kept and not made anew.
    const Clip* first = list->cards()[0].get();
    const double offset = list->scroller().topOfListPosition();
    list->hide(Screen::DIRECTION_LEFT);
    ASSERT_TRUE(stepUntil([this] { return list->status() == Screen::HIDDED; }, 2000));
    list->show(Screen::DIRECTION_LEFT);
    ASSERT_TRUE(stepUntil([this] { return list->tapsOn(); }, 2000));
    EXPECT_EQ(list->cards()[0].get(), first);
    EXPECT_DOUBLE_EQ(list->scroller().topOfListPosition(), offset);

    // "left_new" asks again, from the top; a hide to the right drops the cards.
    list->hide(Screen::DIRECTION_LEFT);
    ASSERT_TRUE(stepUntil([this] { return list->status() == Screen::HIDDED; }, 2000));
    showList(ListeChallenges::LEFT_NEW);
    EXPECT_NE(list->cards()[0].get(), first);
    EXPECT_DOUBLE_EQ(list->scroller().topOfListPosition(), 0);
    // The direction of the hide decides what is kept: to the left, cards and scroll position
    // survive for a return; to the right, the cards are dropped, so no card pointer taken earlier
    // may be used after this.
    list->hide(Screen::DIRECTION_RIGHT);
    ASSERT_TRUE(stepUntil([this] { return list->status() == Screen::HIDDED; }, 2000));
    EXPECT_TRUE(list->cards().empty());
}

TEST_F(ChallengeScreens, TheHeadSeesWhoLaunchedEachChallengeAndAddsOne)
{
    signInAndMakeScreens("DemoHead0001");
    showList();
    ASSERT_EQ(list->cards().size(), 7u);
    EXPECT_GT(list->addButton()->height(), 0);
    EXPECT_NEAR(list->cards()[0]->y(), list->addButton()->y() + list->addButton()->height() + u(30), 1);
    for (const ClipPtr& c : list->cards())
        EXPECT_EQ(text(*c, "creator_txt").rfind(Label::label("add-challenge-lance-par") + " ", 0), 0u);
    EXPECT_EQ(text(*card("ch-north-teams"), "creator_txt"), Label::label("add-challenge-lance-par") + " N. Benali");
    const Clip& groups = *card("ch-circle-groups");
    EXPECT_NE(text(groups, "title_txt").find("\nChallenge "), std::string::npos);
    // Only the number and the space after it are compared, which leaves the translated word that
    // follows out of the check.
    EXPECT_EQ(text(groups, "nbrUsers_txt").substr(0, 2), "2 ");
    EXPECT_FALSE(text(groups, "titleGrp_txt").empty());
    saveStage("ListeChallenges-head-fr");

    const ClipPtr& add = list->addButton();
    tapOn(*add);
    EXPECT_TRUE(reported(ListeChallenges::CLICK_ADD_CHALLENGE));
    // On a between-groups card the third column opens the leading group manager.
    tap(u(520), groups.y() + u(460));
    ASSERT_TRUE(reported(ListeChallenges::CLICK_ITEM_PROFIL));
    EXPECT_EQ(last(ListeChallenges::CLICK_ITEM_PROFIL)->fields["user_token"],
              groups.data["users_GRP"]["users"][0]["user_token"]);
}

TEST_F(ChallengeScreens, InDutchTheCardsSpeakDutch)
{
    signInAndMakeScreens("DemoRep00004");  // Lucas, Lyon
    showList();
    ASSERT_EQ(list->cards().size(), 3u);
    EXPECT_EQ(text(*list->cards()[0], "date_debut_txt"), Label::label("params-challenge-date-debut-court", "nl") + " :");
    saveStage("ListeChallenges-rep-nl");
}

TEST_F(ChallengeScreens, AFailedLoadSaysSoKeepsBackWorkingAndTheNextShowAsksAgain)
{
    signInAndMakeScreens("DemoLead0001");
    // Has to come before the show, which is what sends the request whose reply is to be lost.
    loseNextReplyOf("challenge_listv2");
    // Shown directly and not through showList, which waits for at least one card and would fail
    // here. Taps must come on even so, or the user could not go back.
    list->show();
    ASSERT_TRUE(stepUntil([this] { return list->tapsOn(); }, 15'000));
    EXPECT_TRUE(list->cards().empty());
    EXPECT_EQ(toastText(), Label::label("error-load-data"));
    // A negative index means that the clip is not on the display list; after the successful load
    // below it is 0 or more.
    EXPECT_LT(list->addButton()->displayListIndex(), 0) << "no add button after a failed load";
    step(3000);
    tapDesign(50, 50);
    EXPECT_TRUE(reported(ListeChallenges::CLICK_BACK));

    list->hide(Screen::DIRECTION_LEFT);
    ASSERT_TRUE(stepUntil([this] { return list->status() == Screen::HIDDED; }, 2000));
    // A return from the left normally reuses the cards. After a failed load there are none to
    // reuse, so the same direction has to ask the server again.
    showList(Screen::DIRECTION_LEFT);
    EXPECT_EQ(list->cards().size(), 6u);
    EXPECT_GE(list->addButton()->displayListIndex(), 0);
}

// A level whose participants are all gone: its column stays empty, and the others fill.
TEST_F(ChallengeScreens, ACardWithAnEmptyLevelLeavesThatColumnEmpty)
{
    signInAndMakeScreens("DemoHead0001");
    const rt::Record leader{{"user_token", "u-tl-thomas"}, {"score", 21}};
    // Level 2 calls for the reps and team leaders columns, but the reps' list is empty, so one
    // column has nobody to show while the other has a leader with a score of 21.
    const rt::Record challenge{{"level", 2},
                               {"status", 0},
                               {"context", "context_first_to_points"},
                               {"points", 500},
                               {"users_AATC", {{"users", rt::Record::array({leader})}}},
                               {"users_ATC", {{"users", rt::Record::array()}}}};
    const ClipPtr c = ChallengeCard::make(challenge, {"CEO", "u-ceo-camille", "", ""});
    EXPECT_EQ(text(*c, "nbrAtc_txt"), "");
    EXPECT_EQ(text(*c, "titleAtc_txt"), "");
    EXPECT_EQ(text(*c, "nbrAatc_txt"), "21");
    EXPECT_TRUE(visible(*c, "one2_mc"));
    EXPECT_FALSE(visible(*c, "one3_mc"));
    // The count comes from the team leaders, the counted column of level 2: one participant,
    // although the reps' level has none.
    EXPECT_EQ(text(*c, "nbrUsers_txt").substr(0, 2), "1 ");
    // The title's first line is the label with its five-character placeholder replaced by the
    // challenge's points, 500; what follows the line break is left out.
    EXPECT_EQ(text(*c, "title_txt").substr(0, text(*c, "title_txt").find('\n')),
              std::string(Label::label("challenge-max-first-to-points")).replace(
                  Label::label("challenge-max-first-to-points").find("{?*?}"), 5, "500"));
    // This card was made outside the list, and the fixture's teardown destroys only the three
    // screens, so the test has to destroy it itself.
    c->destroy();
}

}  // namespace
