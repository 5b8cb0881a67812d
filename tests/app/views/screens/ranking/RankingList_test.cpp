// The rows of a ranking on the phone's stage: slots from the server's positions, the
// second ranking's small three-digit ranks, and rows drawn only once in view.

#include "harness/SignedInWidgetsFixture.h"

#include "views/list/ScrollRules.h"
#include "views/screens/ranking/RankingList.h"

#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace {

// Builds a reply whose keys run against the ranking. With count 3 and firstRank 1, "u-0" gets
// place 3 and "u-2" place 1, so a list that kept the key order would come out reversed. firstRank
// shifts real_position but leaves position starting at 1.
rt::Record entries(int count, int firstRank = 1)
{
    rt::Record list = rt::Record::object();
    for (int i = 0; i < count; ++i) {
        const std::string token = "u-" + std::to_string(i);
        list[token] = {{"position", count - i},  // the map's order means nothing
                       {"real_position", firstRank + count - i - 1},
                       {"value", 10 * i},
                       {"user", {{"user_token", token}, {"firstname", "P"}, {"lastname", token}, {"role", "DC"}}}};
    }
    return list;
}

class RankingListTest : public SignedInWidgetsFixture {
protected:
    // Scroll rules and callbacks are the same for each list, so two lists made here differ by
    // style alone.
    std::unique_ptr<RankingList> make(RankingList::Style style)
    {
        return std::make_unique<RankingList>(
            ScrollRules::RANKED_ROWS, style, [] { return -1; }, [](const Clip&, double) {}, [] { return true; });
    }
};

TEST_F(RankingListTest, RowsStandAtTheirServerSlotsAndOnlyRowsInViewAreDrawn)
{
    auto list = make({});
    // The second argument is the top of row 0, which is why row 2 is expected two row heights
    // below u(400). The rows are looked at after place(), which draws those in view.
    list->build(entries(5000), u(400));
    list->place();
    ASSERT_EQ(list->size(), 5000u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(RankingList::positionOf(list->entries()[i]), static_cast<int>(i) + 1);
    ASSERT_NE(list->row(2), nullptr);
    EXPECT_DOUBLE_EQ(list->row(2)->y(), u(400) + 2 * list->rowHeight());
    // The cast drops the fraction and the 1 adds the row cut by the screen's bottom: 1000 pixels
    // over rows of 300 give 3 whole rows and 1 partial, so 4. As indexes start at 0, row(inView)
    // is the first one below the screen.
    const std::size_t inView = static_cast<std::size_t>((stage().fullScreenHeight() - u(400)) / list->rowHeight()) + 1;
    EXPECT_EQ(list->drawnCount(), inView);
    EXPECT_EQ(list->row(0)->mc()->text("rank_txt")->text(), "1");
    EXPECT_EQ(list->row(inView), nullptr) << "a row below the screen is not made yet";

    // The screen slides sideways, then the list scrolls: the rows made then stand with the others.
    list->setLeft(u(200));
    const double left = list->row(0)->x();
    // Moving the top up by 100 row heights brings row 100 to where row 0 stood. It is made after
    // setLeft(), so it must pick up the shifted x by itself.
    list->scroller().setTopOfListPosition(u(400) - 100 * list->rowHeight());
    list->place();
    ASSERT_NE(list->row(100), nullptr);
    EXPECT_DOUBLE_EQ(list->row(100)->x(), left);
    EXPECT_DOUBLE_EQ(left, u(200) + u(28));
    EXPECT_EQ(RankingList::userTokenOf(list->row(100)->data), RankingList::userTokenOf(list->entries()[100]));
    // The row object still exists after leaving the view; it is just detached from the display.
    EXPECT_EQ(list->row(0)->displayListParent(), nullptr) << "a row scrolled away leaves the display";
}

TEST_F(RankingListTest, TheSecondRankingPrintsRanksAbove99SmallerLowerAndFurtherLeft)
{
    // Returns plain values because the list, and the row with it, is gone when the lambda ends.
    const auto rankField = [&](RankingList::Style style, int rank) {
        auto list = make(style);
        // A single entry has position 1 whatever its rank, so the row stands in the first slot and
        // prints real_position.
        rt::Record one = entries(1, rank);
        list->build(one, 0);
        list->place();
        const auto field = list->row(0)->mc()->text("rank_txt");
        return std::tuple{field->text(), field->defaultTextFormat().size, field->x(), field->y()};
    };
    const RankingList::Style second{RankingEntry::SubtitleStyle::TitleAsReceived, true};
    const auto [text99, size99, x99, y99] = rankField(second, 99);
    // 99 and 100 sit on either side of the limit. The small print is 0.7 of the full size, so 30
    // would become 21, and it is moved 6 down and 2 left.
    const auto [text100, size100, x100, y100] = rankField(second, 100);
    EXPECT_EQ(text99, "99");
    EXPECT_EQ(text100, "100");
    EXPECT_NEAR(size100, size99 * 0.7, 1e-9);
    EXPECT_NEAR(y100 - y99, 6, 1e-9);
    EXPECT_NEAR(x99 - x100, 2, 1e-9);
    const auto [text100first, size100first, x100first, y100first] = rankField({}, 100);
    EXPECT_EQ(size100first, size99) << "the first ranking prints every rank at one size";
    EXPECT_EQ(y100first, y99);
}

TEST_F(RankingListTest, AReplyWithoutAListOrWithEntriesWithoutPositionGivesTheRowsItCan)
{
    auto list = make({});
    list->build(rt::Record::array(), 0);
    EXPECT_TRUE(list->empty());
    rt::Record mixed = entries(2);
    // This entry has a real_position but no position or user, and the next one is not an object.
    // Neither adds a row, and neither stops the two good entries from being listed.
    mixed["broken"] = {{"real_position", 3}};
    mixed["text"] = "not an entry";
    list->build(mixed, 0);
    EXPECT_EQ(list->size(), 2u);
}

}  // namespace
