// The rolling list: its reports, its taps, its scrolling and its closing.

#include "harness/SignedInWidgetsFixture.h"

#include "views/alertBox/DimLayer.h"
#include "views/rollingList/RollingList.h"

#include <memory>
#include <string>
#include <vector>

namespace {

rt::Record items(int count)
{
    // Ids and labels count from 1 while the array counts from 0, so items(4)[2] is "Function 3".
    rt::Record list = rt::Record::array();
    for (int n = 1; n <= count; ++n)
        list.push_back({{"label", "Function " + std::to_string(n)}, {"id", "f-" + std::to_string(n)}, {"params", nullptr}});
    return list;
}

class RollingListTest : public SignedInWidgetsFixture {
protected:
    void SetUp() override
    {
        SignedInWidgetsFixture::SetUp();
        list_ = std::make_unique<RollingList>(-1, recorder(reports));
        // Lets the "ready" report arrive first, so every test starts with exactly that one entry
        // and types().back() has something to read.
        step(250);
    }
    void TearDown() override
    {
        // The list is taken down while the stage and the signed-in state of the base fixture still
        // exist.
        list_->destroy();
        list_.reset();
        SignedInWidgetsFixture::TearDown();
    }

    // Shows `count` items and waits until the rows are built.
    void open(int count)
    {
        list_->setData(items(count));
        list_->show();
        // Waits for the report and not for a fixed time, because the first show takes longer than
        // later ones. It looks at the last entry only, so it suits a list that is not already
        // showing.
        ASSERT_TRUE(stepUntil([&] { return types().back() == "showed"; }, 2000));
    }
    std::vector<std::string> types() const
    {
        std::vector<std::string> seen;
        for (const CallbackData& report : reports)
            seen.push_back(report.type);
        return seen;
    }
    void tapRow(std::size_t index)
    {
        // Taps the centre of the row's current position, so it also works after scrolling; at()
        // throws if there is no such row.
        const Clip& row = *list_->rows().at(index);
        tap(row.x() + row.width() / 2, row.y() + row.height() / 2);
    }
    // Below the frame, on the dim layer.
    void tapLayer() { tap(stage().fullScreenWidth() / 2.0, stage().fullScreenHeight() - u(50)); }
    // Read afresh from the clip on each call, in stage pixels.
    const rt::Rect frame() const
    {
        const Clip& f = *list_->frame();
        return {f.x(), f.y(), f.width(), f.height()};
    }

    std::unique_ptr<RollingList> list_;
    std::vector<CallbackData> reports;
};

TEST_F(RollingListTest, ReportsTheTappedItemAndStaysOpenUntilTheLayerIsTapped)
{
    EXPECT_EQ(types(), (std::vector<std::string>{"ready"}));
    open(4);
    tapRow(2);
    ASSERT_EQ(types().back(), "click_item");
    EXPECT_EQ(reports.back().fields["data"], items(4)[2]);
    // A full second without any call to the list, so a close triggered by the tap itself would
    // have shown by now.
    step(1000);
    EXPECT_TRUE(DimLayer::isUp()) << "the host closes the list, not the tap";
    tapLayer();
    step(600);
    EXPECT_EQ(types(), (std::vector<std::string>{"ready", "showed", "click_item", "hidded"}));
    EXPECT_FALSE(DimLayer::isUp());
    EXPECT_TRUE(list_->rows().empty());
    EXPECT_TRUE(list_->data().is_null());
}

TEST_F(RollingListTest, TheFirstShowReachesShowedLaterThanTheNextOnes)
{
    // The first show also builds the frame and returns 0.2 s later, hence 800 ms and then 600.
    for (const std::int64_t expected : {800, 600}) {
        SCOPED_TRACE(expected);
        list_->setData(items(2));
        list_->show();
        // Checks 30 ms before and 30 ms after the expected moment, so the report may come neither
        // early nor late.
        step(expected - 30);
        EXPECT_NE(types().back(), "showed");
        step(60);
        EXPECT_EQ(types().back(), "showed");
        list_->hide();
        step(600);
    }
    // The hide before this has cleared the data, so show() has nothing to work with and no new
    // "showed" may follow.
    list_->show();  // without items: nothing
    step(1000);
    EXPECT_EQ(types().back(), "hidded");
}

TEST_F(RollingListTest, AnEmptyListShowsItsFrameAndTheLayerStillClosesIt)
{
    open(0);
    EXPECT_TRUE(list_->rows().empty());
    EXPECT_EQ(list_->frame()->displayListParent(), &stage());
    tapLayer();
    step(600);
    EXPECT_EQ(types().back(), "hidded");
}

TEST_F(RollingListTest, MovedTapsAndTapsOnRowsOutsideTheFramePickNothing)
{
    open(12);  // 12 rows of 90 units: the last ones lie below the 700-unit frame
    const Clip& row = *list_->rows()[1];
    const rt::Point centre{row.x() + row.width() / 2, row.y() + row.height() / 2};
    // Keeps the next press from pairing with an earlier one as a double tap.
    step(600);
    drag(centre, {centre.x + 16, centre.y}, 2);
    // Row 10 starts 900 units below the first row, so it lies under the frame's lower edge, where
    // a tap on it must not select it.
    const Clip& outside = *list_->rows()[10];
    ASSERT_GT(outside.y(), frame().bottom());
    tapRow(10);
    EXPECT_EQ(types().back(), "showed");
    step(600);
    // One pixel less than the refused movement: 15 still selects, 16 does not.
    drag(centre, {centre.x + 15, centre.y}, 2);
    EXPECT_EQ(types().back(), "click_item");
}

TEST_F(RollingListTest, OnlyASlideThatBeginsInsideTheFrameScrollsIt)
{
    open(12);
    // Without this wait the list would not be scrolling yet, and the first check would pass for
    // the wrong reason.
    step(300);  // the scrolling starts 0.2 s after the rows
    const double first = list_->rows()[0]->y();
    const double x = stage().fullScreenWidth() / 2.0;
    // The finger ends well inside the frame, yet the slide stays refused, because the decision is
    // made on its first move and not renewed later.
    drag({x, frame().bottom() + u(40)}, {x, frame().bottom() - u(300)}, 20, 10);  // first move still outside
    step(1000);
    EXPECT_DOUBLE_EQ(list_->rows()[0]->y(), first);
    drag({x, frame().y + u(500)}, {x, frame().y + u(200)});
    // The same finger movement upwards, started inside, carries the rows more than 200 units,
    // which proves that scrolling was active.
    EXPECT_LT(list_->rows()[0]->y(), first - u(200));
}

TEST_F(RollingListTest, AListThatFitsAboveTheMiddleSpringsBackToItsTop)
{
    // Three rows of 90 units take 270 of the frame's 700, so there is nothing to scroll to and any
    // slide must be undone.
    open(3);
    step(300);
    const double first = list_->rows()[0]->y();
    const double x = stage().fullScreenWidth() / 2.0;
    drag({x, frame().y + u(300)}, {x, frame().y + u(100)});
    EXPECT_LT(list_->rows()[0]->y(), first);
    step(1500);
    EXPECT_DOUBLE_EQ(list_->rows()[0]->y(), first);
}

TEST_F(RollingListTest, AHideBeforeTheRowsExistEndsTheShowSafely)
{
    list_->setData(items(3));
    list_->show();  // the first show builds its frame and comes back 0.2 s later
    list_->hide();
    step(1500);
    // No "showed" appears: the delayed second half of the show was cancelled and did not build
    // rows for a closed list.
    EXPECT_EQ(types(), (std::vector<std::string>{"ready", "hidded"}));
    EXPECT_TRUE(list_->rows().empty());
    EXPECT_FALSE(DimLayer::isUp());
}

TEST_F(RollingListTest, ASecondShowWhileOpenLeavesOneSetOfRowsAndOnlyTheyTakeTaps)
{
    open(3);
    // Copies the shared pointers, so the old clips can still be examined after the list has
    // replaced its rows.
    const std::vector<ClipPtr> first = list_->rows();
    list_->setData(items(3));
    list_->show();
    // The last report is already "showed" from the first opening, so the count of three is what
    // proves that the second one has arrived.
    ASSERT_TRUE(stepUntil([&] { return types().back() == "showed" && types().size() == 3; }, 2000));
    ASSERT_EQ(list_->rows().size(), 3u);
    for (const ClipPtr& row : first)
        EXPECT_EQ(row->displayListParent(), nullptr);
    step(300);
    tapRow(1);
    // A single "click_item" also shows that no leftover row from the first opening answered the
    // same tap.
    EXPECT_EQ(types(), (std::vector<std::string>{"ready", "showed", "showed", "click_item"}));
    EXPECT_EQ(reports.back().fields["data"], items(3)[1]);
}

// The list's hide cancels its own delayed calls, not the base's readiness.
TEST_F(RollingListTest, AHideWithinAFifthOfASecondOfTheListsMakingLeavesItsReadyReport)
{
    // Declared before the list so that it outlives it; the reports go here and not to the
    // fixture's own list, which has already received its "ready".
    std::vector<CallbackData> early;
    RollingList fresh(-1, recorder(early, "early"));
    fresh.setData(items(2));
    fresh.show();
    // Hides after 50 ms, while the list's own readiness is still pending, so cancelling too much
    // would lose the "ready" report.
    step(50);
    fresh.hide();
    step(1000);
    EXPECT_EQ(fresh.buildStatus(), Screen::READY);
    ASSERT_FALSE(early.empty());
    EXPECT_EQ(early.front().type, "ready");
    fresh.destroy();
}

TEST_F(RollingListTest, AnOpenListLooksRight)
{
    showAppBackground();
    // Nine rows of 90 units make 810, more than the 700-unit frame, so the saved picture shows a
    // list that runs past its frame.
    open(9);
    // The dim layer under the frame, the frame's sheet under the rows.
    const rt::BitmapDataPtr shown = runtime().renderStage();
    EXPECT_NE(shown->getPixel32(static_cast<int>(u(20)), static_cast<int>(u(60))), 0xFF272C28u);
    EXPECT_EQ(shown->getPixel32(static_cast<int>(frame().x + u(10)), static_cast<int>(frame().bottom() - u(30))), 0xFFFFFFFFu);
    saveStage("RollingListOpen");
}

}  // namespace
