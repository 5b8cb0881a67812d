// The percentage-of-objectives list against the stand-in server.

#include "ObjectifsScreenFixture.h"

#include "views/screens/objectifs/ObjectifShare.h"
#include "views/screens/objectifs/PctObjectifs.h"

#include "runtime/display/TextField.h"

#include <gtest/gtest.h>

namespace {

TEST(ObjectifShare, PercentTextBarFrameAndScaleFollowTheShare)
{
    // The shares sit where a result changes: 25.9 gives frame 1 and 26 gives frame 2, 75.99 gives
    // frame 3 and 76 gives frame 4. The text drops the fraction instead of rounding, so 75.99
    // reads "75%", while the scale keeps it as 0.7599. The scale is held between 0.01 and 1, but
    // the text is not capped: 150 reads "150%" with a scale of 1. A numeric string counts as its
    // number, other text and null as 0.
    const struct {
        rt::Record share;
        const char* text;
        int frame;
        double scale;
    } rows[] = {{0, "0%", 1, 0.01},      {25.9, "25%", 1, 0.259}, {26, "26%", 2, 0.26},    {50, "50%", 2, 0.5},
                {50.5, "50%", 2, 0.505}, {75.99, "75%", 3, 0.7599}, {76, "76%", 4, 0.76}, {150, "150%", 4, 1},
                {"42.5", "42%", 2, 0.425}, {"abc", "0%", 1, 0.01}, {nullptr, "0%", 1, 0.01}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.share.dump());
        const double percent = ObjectifShare::percentOf({{"pct_objectifs", row.share}});
        EXPECT_EQ(ObjectifShare::percentText(percent), row.text);
        EXPECT_EQ(ObjectifShare::barFrame(percent), row.frame);
        EXPECT_NEAR(ObjectifShare::barScale(percent), row.scale, 1e-9);
    }
}

TEST(ObjectifShare, RankedSortsByValueNotTextAndSkipsWhatIsNotARecord)
{
    // As text "9" would come before "100"; by value the order is 100, 42.5, 9. The bare 7 and "x"
    // are dropped, which leaves three records.
    const rt::Record list = rt::Record::array({{{"pct_objectifs", "9"}}, {{"pct_objectifs", 42.5}}, 7, "x",
                                               {{"pct_objectifs", "100"}}});
    const auto ranked = ObjectifShare::ranked(list);
    ASSERT_EQ(ranked.size(), 3u);
    EXPECT_EQ(ranked[0]["pct_objectifs"], "100");
    EXPECT_EQ(ranked[1]["pct_objectifs"], 42.5);
    EXPECT_TRUE(ObjectifShare::ranked(rt::Record::object()).empty());
}

using PctObjectifsTest = ObjectifsScreenFixture<PctObjectifs>;

TEST_F(PctObjectifsTest, OwnTeamRanksByShareRestsUnderTheTabsAndKeepsTheTabAcrossShows)
{
    signInAndMakeScreen("DemoLead0001");
    // Shown before setContext, the screen must report nothing, not even "showed"; the second of
    // steps leaves time for a late report.
    screen->show();
    step(1000);
    EXPECT_TRUE(calls.empty()) << "no context: nothing happens";
    calls.clear();
    screen->setContext(PctObjectifs::BY_TEAM);
    screen->setTeamToken("team-lille");
    screen->setCircleToken("circle-demo");
    screen->show();
    ASSERT_TRUE(stepUntil([&] { return called("showed"); }, 3000));
    ASSERT_TRUE(stepUntil([&] { return screen->rows().size() == 2; }, 5000));
    step(1500);
    const auto& rows = screen->rows();
    EXPECT_NEAR(rows[0]->y(), u(220), 1);
    // Equal shares are allowed here, yet the rows still number 1 and 2.
    EXPECT_GE(ObjectifShare::percentOf(rows[0]->data), ObjectifShare::percentOf(rows[1]->data));
    EXPECT_EQ(rows[0]->mc()->text("position_txt")->text(), "1");
    EXPECT_EQ(rows[1]->mc()->text("position_txt")->text(), "2");
    saveStage("PctObjectifs-by-team");

    // The record tab, then away and back: still the record tab.
    const auto& tab = screen->tabs()[1];
    tap(tab->x() + tab->width() / 2, tab->y() + tab->height() / 2);
    ASSERT_TRUE(stepUntil([&] { return screen->rows().size() == 2; }, 5000));
    EXPECT_EQ(screen->tab(), PctObjectifs::Tab::Record);
    screen->hide("left");
    ASSERT_TRUE(stepUntil([&] { return called("hidded"); }, 2000));
    // The hide empties the rows, so the wait for two rows after the next show can only be met by
    // newly made ones.
    EXPECT_TRUE(screen->rows().empty());
    calls.clear();
    screen->show("left");
    ASSERT_TRUE(stepUntil([&] { return screen->rows().size() == 2; }, 5000));
    EXPECT_EQ(screen->tab(), PctObjectifs::Tab::Record);
    step(1500);

    // The avatar zone of a row, then the header's back zone at 150 and 151 units.
    const auto& row = screen->rows()[0];
    tap(row->x() + u(80), row->y() + u(60));
    EXPECT_TRUE(called("click_item_profil"));
    calls.clear();
    // Same height as the tap before, but 23 units from the row's left edge instead of 80: outside
    // the avatar zone, so nothing is reported.
    tap(row->x() + u(23), row->y() + u(60));
    EXPECT_TRUE(calls.empty());
    tap(u(150), u(50));
    EXPECT_TRUE(called("click_back"));
    calls.clear();
    tap(u(152), u(50));
    EXPECT_TRUE(calls.empty());
}

TEST_F(PctObjectifsTest, ByFonctionRestsUnderTheActionBadgeAndARefusedLoadToastsThenGoesBack)
{
    signInAndMakeScreen("DemoHead0001");
    screen->setContext(PctObjectifs::BY_FONCTION);
    screen->setFonctionToken("fonction-field");
    screen->setCircleToken("circle-demo");
    screen->setActionLabel("Terrain");
    screen->show();
    ASSERT_TRUE(stepUntil([&] { return screen->rows().size() == 3; }, 8000));
    step(1500);
    // 50 units lower than the first row of the team list, which rests at 220.
    EXPECT_NEAR(screen->rows()[0]->y(), u(270), 1);
    saveStage("PctObjectifs-by-fonction");

    // Another circle is refused: the toast, then "click_back", no rows.
    screen->hide("left");
    ASSERT_TRUE(stepUntil([&] { return called("hidded"); }, 2000));
    screen->setCircleToken("circle-other");
    screen->show("left");
    // No tap in this test touches the back zone, so this "click_back" comes from the refused load.
    ASSERT_TRUE(stepUntil([&] { return called("click_back"); }, 8000));
    EXPECT_TRUE(screen->rows().empty());
}

}  // namespace
