// The products by actions on a phone against the stand-in server: the query of each
// context, the counts of recorded actions by period, a tab tap that reloads and keeps
// the list top, what a hide to the right resets, and the row's report. The stage is
// saved with the tabs, in French and in Dutch.

#include "CatalogueFixture.h"
#include "harness/FileBytes.h"

#include "data/User.h"
#include "views/screens/team/ProductList.h"

#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

#include <gtest/gtest.h>

namespace {

// Drives a product list of its own through sign-in, show, tab taps, hides and a row tap, and
// checks what it asks for, shows and reports. A test calls make first, which signs in and builds
// the list, then sets the context and tokens, shows the list and waits for its rows before reading
// them. The query is built from those public fields and the chosen period. Reports pile up in a
// vector through the recorder and are read back by type.
class ProductListTest : public CatalogueFixture {
protected:
    void TearDown() override
    {
        // A test that stopped before the list was built leaves none to destroy. The list goes
        // before the base teardown, while what the base set up is still in place.
        if (list)
            list->destroy();
        list.reset();
        CatalogueFixture::TearDown();
    }
    void make(const std::string& code)
    {
        signInAndClear(code);
        list = std::make_shared<ProductList>(-1, recorder(reports));
        step(300);
    }
    // Shows the list for the signed-in user's team and waits for its rows.
    void showByTeam(const std::string& from = "")
    {
        // The context and tokens are set before show, since the query that loads the rows is made
        // from them.
        list->context = ProductList::VIEW_BY_TEAM;
        list->teamToken = User::TEAM_TOKEN();
        list->circleToken = User::CIRCLE_TOKEN();
        list->show(from);
        waitForRows();
    }
    // A failed assertion leaves this helper only, not the test that called it, so the test goes on
    // with whatever rows there are.
    void waitForRows() { ASSERT_TRUE(stepUntil([this] { return list->scrollingOn(); }, 8000)); }
    // Gives -1 both for a product without a row and for a row without nbr, so neither can be taken
    // for a count of zero.
    long long countOf(const std::string& token) const
    {
        for (const auto& row : list->rows())
            if (row.record->value("produit_token", "") == token)
                return row.record->value("nbr", -1LL);
        return -1;
    }
    void tapTab(int index)
    {
        // The four tabs share the width equally and the tap goes to the middle of one: index 3 is
        // tapped at 3.5 / 4, or 0.875 of the width.
        tap(Screen::RIGHT() * (index + 0.5) / 4, list->periodBar()->y() + list->periodBar()->height() / 2);
    }
    std::shared_ptr<ProductList> list;
};

TEST_F(ProductListTest, EachContextSendsItsScopeFlagsAndOnlyTheViewContextsSendByUser)
{
    make("DemoHead0001");
    list->circleToken = "circle-demo";
    const struct {
        const char* context;
        int byTeam, byGroup, byCircle, all;
        bool byUser;
    } cases[] = {
        {ProductList::VIEW_BY_TEAM, 1, 0, 0, 0, true},    {ProductList::VIEW_BY_GROUP, 0, 1, 0, 0, true},
        {ProductList::VIEW_BY_CIRCLE, 0, 0, 1, 0, true},  {ProductList::RANKING_BY_TEAM, 1, 0, 0, 1, false},
        {ProductList::RANKING_BY_GROUP, 0, 1, 0, 1, false}, {ProductList::RANKING_BY_CIRCLE, 0, 0, 1, 1, false},
    };
    for (const auto& c : cases) {
        // One list serves all the cases without being shown: the query follows the context as it
        // stands at the call.
        list->context = c.context;
        const rt::Record q = list->query();
        EXPECT_EQ(q["byTeam"], c.byTeam) << c.context;
        EXPECT_EQ(q["byGroup"], c.byGroup) << c.context;
        EXPECT_EQ(q["byCircle"], c.byCircle) << c.context;
        EXPECT_EQ(q["all"], c.all) << c.context;
        // In the ranking contexts the key itself must be missing; a byUser set to false would fail
        // here.
        EXPECT_EQ(q.contains("byUser"), c.byUser) << c.context;
        EXPECT_EQ(q["period"], "s") << c.context;
        EXPECT_EQ(q["circle_token"], "circle-demo");
        EXPECT_TRUE(q["group_token"].is_null()) << "a token never set goes out unset";
    }
}

TEST_F(ProductListTest, TheCountsAreTheActionsRecordedInTheTeamInThePeriod)
{
    make("DemoRep00002");
    // Recorded before the list is shown, so the first load already counts them. The two actions
    // are alike and must still count as two.
    recordSaleNow("u-dc-hugo", "team-lille", "prod-rdv");
    recordSaleNow("u-dc-hugo", "team-lille", "prod-rdv");
    showByTeam();
    EXPECT_EQ(countOf("prod-rdv"), 2);
    EXPECT_EQ(countOf("prod-formation"), -1) << "reserved to team leaders";
    EXPECT_TRUE(list->periodBar()->onStage());
    saveStage("product-list-week");
}

TEST_F(ProductListTest, ATabTapDropsTheRowsReloadsAFifthOfASecondLaterAndKeepsTheListTop)
{
    make("DemoRep00002");
    showByTeam();
    const auto white = ProductList::SELECTED_TAB;
    // Scrolled down a little: the new rows fly in to the same top.
    drag({u(300), u(700)}, {u(300), u(760)});
    // The list has to be at rest before its top is read, or the later comparison would use a
    // passing value.
    step(2000);
    const double top = list->scroller().topOfListPosition();

    for (const int tab : {1, 1}) {  // a new tab, then the same one again
        reports.clear();
        tapTab(tab);
        step(20);
        EXPECT_TRUE(list->rows().empty()) << "the rows go at once";
        // With the 20 ms above this makes 170 ms, still short of the 200 ms wait, so no new row
        // can have come yet.
        step(150);
        EXPECT_TRUE(list->rows().empty()) << "the request waits 0.2 s";
        waitForRows();
        EXPECT_EQ(list->period(), "m");
        EXPECT_DOUBLE_EQ(list->scroller().topOfListPosition(), top);
    }
    // Read after the second tap on the same tab, which must leave it selected and not switch it
    // off.
    EXPECT_EQ(list->periodBar()->mc()->text("mois_txt")->textColor(), white);
    EXPECT_EQ(list->periodBar()->mc()->text("semaine_txt")->textColor(), ProductList::OTHER_TAB);
}

TEST_F(ProductListTest, AHideToTheRightResetsTheContextTokensAndPeriodButTheGroupTokenAndALeftHideKeepThem)
{
    make("DemoRep00002");
    list->groupToken = "group-north";
    showByTeam();
    // The last tab gives the period "a", which differs from the starting "s", so a reset would
    // show.
    tapTab(3);
    step(200);
    waitForRows();
    list->hide(Screen::DIRECTION_LEFT);
    step(800);
    EXPECT_EQ(list->context, ProductList::VIEW_BY_TEAM);
    EXPECT_EQ(list->period(), "a");
    EXPECT_EQ(list->teamToken, std::optional<std::string>("team-lille"));

    // Calls show directly, because showByTeam would set the context and tokens again and hide a
    // value lost in the hide.
    list->show(Screen::DIRECTION_LEFT);
    waitForRows();
    EXPECT_EQ(list->query()["period"], "a") << "the way back keeps the period";
    list->hide(Screen::DIRECTION_RIGHT);
    step(800);
    EXPECT_EQ(list->context, "");
    // The reset leaves an empty text in the token, which is not the same as a token never set, the
    // kind that goes out as null.
    EXPECT_EQ(list->teamToken, std::optional<std::string>(""));
    EXPECT_EQ(list->circleToken, std::optional<std::string>(""));
    EXPECT_EQ(list->groupToken, std::optional<std::string>("group-north"));
    EXPECT_EQ(list->period(), "s");
    EXPECT_TRUE(list->rows().empty());
}

TEST_F(ProductListTest, ARowReportsItsProductWithTheListsContextAndTheRankingContextsHaveNoTabs)
{
    make("DemoLead0001");
    list->context = ProductList::RANKING_BY_TEAM;
    list->teamToken = User::TEAM_TOKEN();
    list->circleToken = User::CIRCLE_TOKEN();
    list->show();
    waitForRows();
    EXPECT_FALSE(list->periodBar()->onStage());
    step(200);
    const auto& row = list->rows().front();
    EXPECT_NEAR(row.clip->y(), u(ProductList::RANKING_LIST_TOP), 0.5);
    // The row's y is already in stage units, so only the design distances go through u.
    tap(u(200), row.clip->y() + u(40));
    step(100);
    const CallbackData* item = last(ProductList::CLICK_ITEM);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->target, nullptr);
    // The fields are compared whole: the report holds these three keys and no others.
    EXPECT_EQ(item->fields, rt::Record({{"produit_token", row.record->value("produit_token", "")},
                                        {"context", ProductList::RANKING_BY_TEAM},
                                        {"label", row.record->value("label", "")}}));
}

TEST_F(ProductListTest, TheHeaderIsFreedAtTheHideAndTheNextShowLooksTheSame)
{
    make("DemoLead0001");
    showByTeam();
    step(300);
    const std::string first = fileBytes(saveStage("product-list-first-show"));
    list->hide(Screen::DIRECTION_LEFT);
    // Waits for the hide's own report and not for a fixed time, since the header is looked for
    // right after it.
    ASSERT_TRUE(stepUntil([this] { return last(Screen::HIDDED); }, 2000));
    EXPECT_EQ(list->header(), nullptr);
    EXPECT_TRUE(list->rows().empty());
    showByTeam(Screen::DIRECTION_LEFT);
    step(300);
    // Compares inside EXPECT_TRUE, because EXPECT_EQ would print the bytes of both pictures when
    // they differ.
    EXPECT_TRUE(fileBytes(saveStage("product-list-second-show")) == first) << "the second show differs from the first";
}

TEST_F(ProductListTest, TheTabsInDutch)
{
    make("DemoRep00004");
    showByTeam();
    saveStage("product-list-week-nl");
}

}  // namespace
