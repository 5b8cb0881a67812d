// The by-function ranking's bars against the stand-in server: a manager searches a
// person from the field, picks one and gets that person's part of the ranking; a rep
// toggles between the top and his own part.

#include "harness/RankingFixture.h"

#include "models/Label.h"
#include "views/screens/rankingOne/RankingOne.h"
#include "views/searchWindow/SearchWindow.h"

#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"
#include "runtime/text/TextCase.h"

namespace {

class RankingOneSearchTest : public RankingFixture {
protected:
    // Fills in the ranking without showing it, so a test can still change a field before
    // showAndWait(), as the rep's test does with fonctionToken.
    RankingOne& byFonction()
    {
        RankingOne& ranking = make<RankingOne>();
        ranking.context = RankingOne::BY_FONCTION;
        ranking.level = 3;
        ranking.fonctionToken = "fonction-field";
        ranking.actionLabel = "Terrain";
        ownScope(ranking);
        return ranking;
    }
    // designX counts design units from the bar's left edge: 300 falls on the text field, 600 on
    // the button that searches or clears.
    void tapBar(const RankingOne& ranking, double designX)
    {
        const Clip& bar = *ranking.bar()->clip();
        tap(bar.x() + u(designX), bar.y() + bar.height() / 2);
        step(50);
    }
    // The picker exists once a search was shown; it holds its window only while open.
    static bool pickerOpen() { return SearchWindow::searchWindow() && SearchWindow::searchWindow()->window(); }
    static bool hasRow(const RankingOne& ranking, const std::string& userToken)
    {
        // Looks through the list's data and not its drawn rows, so a person below the screen is
        // found too.
        const auto& entries = ranking.list()->entries();
        return std::any_of(entries.begin(), entries.end(),
                           [&](const rt::Record& entry) { return RankingList::userTokenOf(entry) == userToken; });
    }
};

TEST_F(RankingOneSearchTest, AManagerSearchesFromTheFieldPicksAPersonAndClearsTheSearch)
{
    signInWith("DemoLead0001");
    RankingOne& ranking = byFonction();
    showAndWait(ranking);
    ASSERT_NE(ranking.bar(), nullptr);
    ASSERT_EQ(ranking.bar()->kind(), RankingSearchBar::Kind::Search);
    EXPECT_NEAR(ranking.bar()->clip()->y(), u(RankingScreen::BAR_Y), 1);

    tapBar(ranking, 300);
    const rt::NativeTextField* field = ranking.bar()->field();
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(field->maxChars(), 25);
    // The space, the hyphen and the accented letter are all refused, which leaves two characters.
    runtime().typeText("Ju -é");
    EXPECT_EQ(field->text(), "Ju") << "only letters and digits";
    tapBar(ranking, 600);
    // Gives a reply time to arrive, so the missing window means that no search was made and not
    // that it was slow.
    step(1000);
    EXPECT_EQ(SearchWindow::searchWindow(), nullptr) << "two characters search nothing";

    tapBar(ranking, 300);
    // Added to the "Ju" still in the field, this makes three characters, enough to search. The
    // search text is lowered to "jul" while the field keeps "JuL".
    runtime().typeText("L");
    tapBar(ranking, 600);
    ASSERT_TRUE(stepUntil([] { return SearchWindow::searchWindow() && !SearchWindow::searchWindow()->rows().empty(); },
                          5000));
    step(800);
    saveStage("ranking-one-by-fonction-search-picker");
    EXPECT_EQ(ranking.search().text, "jul");
    EXPECT_FALSE(field->onStage()) << "the field leaves the screen under the window";

    const Clip& julie = *SearchWindow::searchWindow()->rows().front();
    EXPECT_EQ(julie.data["user_token"], "u-dc-julie");
    const auto& list = *SearchWindow::searchWindow()->container();
    // A row's position is relative to its container, so the container's offset is added to get
    // stage pixels.
    tap(list.x() + julie.x() + julie.width() / 2, list.y() + julie.y() + julie.height() / 2);
    step(100);
    // The criteria is now the token of the person picked, and the ranking is loaded again around
    // that person.
    EXPECT_EQ(ranking.search().criteria, "u-dc-julie");
    ASSERT_TRUE(stepUntil([&] { return ranking.listBuilt(); }, 10'000));
    EXPECT_TRUE(hasRow(ranking, "u-dc-julie"));
    EXPECT_TRUE(ranking.bar()->selected());
    EXPECT_EQ(ranking.bar()->clip()->mc()->currentFrame(), 2);
    EXPECT_TRUE(ranking.bar()->field()->onStage());
    EXPECT_EQ(ranking.bar()->field()->text(), "JuL");

    tapBar(ranking, 300);
    runtime().typeText("x");
    EXPECT_EQ(ranking.bar()->field()->text(), "JuL") << "read-only while the person found is in force";

    // The same spot that started the search now clears it, because the bar is selected. Criteria
    // returns to "none" and the whole ranking is fetched again.
    tapBar(ranking, 600);
    EXPECT_EQ(ranking.search().criteria, "none");
    EXPECT_EQ(ranking.bar()->field()->text(), "");
    EXPECT_FALSE(ranking.bar()->selected());
    ASSERT_TRUE(stepUntil([&] { return ranking.listBuilt(); }, 10'000));
    tapBar(ranking, 300);
    runtime().typeText("a");
    EXPECT_EQ(ranking.bar()->field()->text(), "a") << "editable again";
}

// A search reply belongs to the bar that asked: once its ranking is shown again with a
// new bar, or is sliding out, the reply opens nothing.
TEST_F(RankingOneSearchTest, ASearchReplyAfterItsRankingHidOpensNoPicker)
{
    signInWith("DemoLead0001");
    RankingOne& ranking = byFonction();
    showAndWait(ranking);
    // The last tap does not go through tapBar(), whose step(50) could let the reply in before the
    // hide. The ranking is therefore already leaving when the reply comes.
    const auto search = [&] {
        tapBar(ranking, 300);
        runtime().typeText("Jul");
        const Clip& bar = *ranking.bar()->clip();
        tap(bar.x() + u(600), bar.y() + bar.height() / 2);  // the search goes out
        ranking.hide(Screen::DIRECTION_LEFT);
    };
    search();
    // In this first case the ranking is on stage again when the reply comes, so being visible is
    // not enough to accept it: the bar must be the one that asked.
    ranking.show(Screen::DIRECTION_LEFT);  // before the reply, with a bar of its own
    ASSERT_TRUE(stepUntil([&] { return ranking.listBuilt(); }, 10'000));
    step(1000);
    EXPECT_FALSE(pickerOpen()) << "shown again";
    search();
    // In the second case nothing shows the ranking again, and the reply arrives during or after
    // the slide.
    step(3000);
    EXPECT_FALSE(pickerOpen()) << "sliding out";
}

TEST_F(RankingOneSearchTest, ARepTogglesHisOwnPartWhichSurvivesAProfileTripButNotGoingBack)
{
    signInWith("DemoRep00001");
    RankingOne& ranking = byFonction();
    // Replaces the token set by byFonction() with the rep's own, so that he has a place in the
    // ranking shown.
    ranking.fonctionToken = User::FONCTION_TOKEN().value_or("");
    showAndWait(ranking);
    ASSERT_NE(ranking.bar(), nullptr);
    ASSERT_EQ(ranking.bar()->kind(), RankingSearchBar::Kind::MyPosition);
    const auto barText = [&] { return ranking.bar()->clip()->mc()->text("texte_txt")->text(); };
    // The bar's text names what the next tap will show: his position while the top is listed, the
    // top while his own part is.
    EXPECT_EQ(barText(), rt::upperCase(Label::label("ranking-my-position")));

    tapBar(ranking, 300);
    EXPECT_EQ(ranking.search().criteria, "u-dc-julie");
    EXPECT_EQ(barText(), rt::upperCase(Label::label("ranking-top")));
    ASSERT_TRUE(stepUntil([&] { return ranking.listBuilt(); }, 10'000));
    EXPECT_TRUE(hasRow(ranking, "u-dc-julie"));

    // Hiding to the left is the way forward, to a profile, and keeps the criteria. Hiding to the
    // right, further down, is going back and resets it.
    ranking.hide(Screen::DIRECTION_LEFT);
    step(800);
    showAndWait(ranking, Screen::DIRECTION_LEFT);
    EXPECT_TRUE(ranking.bar()->selected());
    EXPECT_EQ(barText(), rt::upperCase(Label::label("ranking-top")));

    tapBar(ranking, 300);
    EXPECT_EQ(ranking.search().criteria, "none");
    ASSERT_TRUE(stepUntil([&] { return ranking.listBuilt(); }, 10'000));
    // Selects his own part once more, since criteria is "none" after the previous tap and the
    // reset by the hide would otherwise not show.
    tapBar(ranking, 300);
    ranking.hide(Screen::DIRECTION_RIGHT);
    step(800);
    EXPECT_EQ(ranking.search().criteria, "none");
    // Going back empties the function token too, so it has to be set again before the ranking is
    // next shown.
    EXPECT_TRUE(ranking.fonctionToken.empty());
}

}  // namespace
