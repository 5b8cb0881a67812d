/*
 * Drives a ListScroller with simulated presses, moves and releases on a stepped clock, then checks
 * where the list ends up and when it got there. The fixture owns the rows, the scroller and a host
 * that records what the scroller reports, so a test can read each placement with its time. The
 * usual path is makeRows, then makeScroller, then a fling, a drag or a direct coast call, then
 * time steps and expectations. Several cases rest on the same timing: a first step 40 ms after the
 * release, further steps 16 ms apart, and a spring-back of 400 ms.
 */
#include "harness/WidgetsFixture.h"

#include "toolkit/system/AppStage.h"
#include "views/list/ListScroller.h"
#include "views/list/ScrollRules.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/TextField.h"

#include <cmath>
#include <optional>
#include <set>
#include <vector>

namespace {

// Records each placement with its time, and answers the guards as the test sets them.
struct RecordingHost : ScrollHost {
    struct Placement {
        std::int64_t ms;
        double top;
    };
    // Stays empty unless a test sets it, which tells the scroller that the host has no frame to
    // offer.
    std::optional<rt::Rect> frame;
    double line = 0;
    // True by default so that coasting steps are allowed; a test clears it in mid-coast to have
    // the next step refused.
    bool inPlaceNow = true;
    bool nestedTakes = false;
    std::vector<Placement> placements;
    // Keeps addresses, so a row reported twice shows up as a duplicate when the list is compared
    // with a set of itself.
    std::vector<const Clip*> seen;

    std::optional<rt::Rect> scrollFrame() const override { return frame; }
    double startLine() const override { return line; }
    bool inPlace() const override { return inPlaceNow; }
    // Gives the same answer for any point, so the test decides whether a nested viewer claims the
    // press, not the press position.
    bool nestedViewerTakes(rt::Point) const override { return nestedTakes; }
    void placed(double top) override { placements.push_back({rt::Runtime::current().getTimer(), top}); }
    void firstSeen(Clip& row) override { seen.push_back(&row); }
};

class ListScrollerTest : public WidgetsFixture {
protected:
    static constexpr double ROW_UNITS = 100;

    void TearDown() override
    {
        // The scroller goes before the rows it moves, and both go before the base fixture takes
        // down the stage they were using.
        scroller.reset();
        rows.clear();
        WidgetsFixture::TearDown();
    }

    // Rounded down to whole pixels so that the bitmap height, which is cast to int, equals the
    // spacing of the offsets and rows neither overlap nor leave gaps.
    double rowHeight() const { return std::floor(ROW_UNITS * scale()); }
    double H() { return stage().fullScreenHeight(); }

    // `count` plain rows, one under the other from the list top, on the stage.
    void makeRows(int count)
    {
        // Drops the previous set first, so a test can call this again inside a loop with another
        // count. Row i gets the offset i times the row height, measured from the list top and not
        // from the screen.
        rows.clear();
        for (int i = 0; i < count; ++i) {
            auto row = std::make_shared<Clip>(
                rt::BitmapData::create(PHONE_WIDTH, int(rowHeight()), true, i % 2 ? 0xFFFFFFFF : 0xFFEEEEEE), &stage());
            row->offsetY = i * rowHeight();
            row->addToDisplayList(stage());
            rows.push_back(row);
        }
    }

    // A scroller of `rule` over the rows, top limit 0, the list top at `top`, listening.
    void makeScroller(const ScrollRule& rule, double top = 0)
    {
        // The host is passed as a raw pointer, so it has to outlive the scroller; among the
        // fixture's members this holds because the host is declared first and therefore destroyed
        // last.
        scroller = std::make_unique<ListScroller>(rule, &host);
        scroller->setElements(rows);
        scroller->setTopLimit(0);
        scroller->setTopOfListPosition(top);
        // Setting the position is followed by an explicit placement, so the rows stand at the
        // starting position before the first touch.
        scroller->doMooveItems();
        scroller->registerSlidingEvents();
        // Forgets the placement made by this setup, so tests count from the first movement they
        // cause. The rows already reported in host.seen are kept, and the culling test relies on
        // that.
        host.placements.clear();
    }

    // A press at (540, y) that moves `dy` within the first 50 ms sample and is released
    // 5 ms later: the release speed is exactly `dy` pixels per sample.
    void fling(double y, double dy)
    {
        press(540, y);
        step(20);
        move(540, y + dy);
        step(30);
        step(5);
        release(540, y + dy);
    }

    // A drag of `dy` held still for two samples before its release: no release speed.
    void dragAndHold(double y, double dy)
    {
        press(540, y);
        step(20);
        move(540, y + dy / 2);
        step(20);
        move(540, y + dy);
        step(120);
        release(540, y + dy);
    }

    // Computed from the list position and the row's offset, not from the clip's y, so that a test
    // can compare the two and notice a row that was not placed.
    double lastRowTop() const { return scroller->topOfListPosition() + rows.back()->offsetY; }

    RecordingHost host;
    std::vector<ClipPtr> rows;
    std::unique_ptr<ListScroller> scroller;
};

TEST_F(ListScrollerTest, CoastsFromTheReleaseSpeedTimesFrictionEveryStepUntilHalfAPixel)
{
    // With the list top at -5000 the whole coast, about 330 pixels downwards, ends far from the
    // top limit of 0, so no spring-back mixes into the measured steps.
    makeRows(100);
    makeScroller(ScrollRules::MESSAGE_LIST, -5000);
    fling(900, 12);
    const std::int64_t released = runtime().getTimer();
    const double releasedTop = scroller->topOfListPosition();
    EXPECT_DOUBLE_EQ(releasedTop, -5000 + 12);  // the drag followed the finger one to one
    host.placements.clear();
    // Advances one millisecond at a time so that the recorded times are exact. The chain needs 40
    // + 90 x 16 = 1480 ms, so 2500 ms leaves room to notice a step too many.
    for (int ms = 0; ms < 2500; ++ms)
        step(1);

    const auto& steps = host.placements;
    ASSERT_GE(steps.size(), 4u);
    EXPECT_EQ(steps[0].ms - released, 40);
    // The first step moves by the full release speed and friction applies afterwards: 12, then 12
    // x 0.965 = 11.58, then 11.58 x 0.965 = 11.1747.
    EXPECT_NEAR(steps[0].top - releasedTop, 12, 1e-9);
    EXPECT_NEAR(steps[1].top - steps[0].top, 11.58, 1e-9);
    EXPECT_NEAR(steps[2].top - steps[1].top, 11.1747, 1e-9);
    for (std::size_t i = 1; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(steps[i].ms - steps[i - 1].ms, 16);
    }
    // The chain runs while the speed read by a step is above 0.5: 12 x 0.965^90 is the first at or below it.
    const double lastMove = steps.back().top - steps[steps.size() - 2].top;
    // Step 90 moves about 0.504, still above 0.5, so one more step runs; step 91 moves about 0.486
    // and the chain ends there.
    EXPECT_EQ(steps.size(), 91u);
    EXPECT_NEAR(lastMove, 12 * std::pow(0.965, 90), 1e-9);
    EXPECT_LE(lastMove, 0.5);
    EXPECT_DOUBLE_EQ(scroller->speed(), 0);
    EXPECT_FALSE(scroller->isCoasting());
    EXPECT_DOUBLE_EQ(rows[50]->y(), scroller->topOfListPosition() + rows[50]->offsetY);
}

TEST_F(ListScrollerTest, AQuickTapNeitherStartsNorStopsCoasting)
{
    // The first half taps a list at rest, the second half taps one that is coasting. Neither tap
    // moves the finger, so the scroller must not treat the release as a new slide with speed 0.
    makeRows(100);
    makeScroller(ScrollRules::MESSAGE_LIST, -5000);
    step(600);
    press(540, 900);
    step(50);
    release(540, 900);
    step(100);
    EXPECT_FALSE(scroller->isCoasting());
    EXPECT_DOUBLE_EQ(scroller->topOfListPosition(), -5000);

    step(600);  // no double tap
    fling(900, 12);
    step(300);
    press(540, 600);
    step(50);
    release(540, 600);
    step(100);
    // Fatal on purpose: the speed compared below means nothing once the coast has ended.
    ASSERT_TRUE(scroller->isCoasting());
    const std::size_t steps = host.placements.size() - 1;  // the drag placed once
    // After n steps friction has been applied n times, so the speed left is 12 x 0.965^n. Had the
    // tap restarted or braked the coast, the speed would no longer match the number of steps
    // taken.
    EXPECT_NEAR(scroller->speed(), 12 * std::pow(0.965, double(steps)), 1e-9);
}

TEST_F(ListScrollerTest, ReleasedPastALimitWithoutSpeedTheListSpringsBackIn04Seconds)
{
    struct Row {
        const char* what;
        int rows;
        double dy;
        bool toTop;  // else the last row's bottom to the screen's bottom
    };
    // The short lists return to their top whichever way they were pulled, because three rows
    // cannot fill the screen; the long ones return to the limit they were dragged past.
    const std::vector<Row> table{
        {"short list pulled up", 3, -400, true},
        {"short list pulled down", 3, 400, true},
        {"long list pulled down past its top", 60, 400, true},
        {"long list pushed up past its end", 60, -400, false},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.what);
        makeRows(row.rows);
        // The list top at which the last row's bottom meets the screen's bottom: with 60 rows of
        // 100 on a screen 1000 high, 1000 - 6000 = -5000.
        const double end = H() - row.rows * rowHeight();
        makeScroller(ScrollRules::PCT_OBJECTIFS, row.toTop ? 0 : end);
        step(600);
        dragAndHold(800, row.dy);
        const double target = row.toTop ? 0 : end;
        // Makes sure the drag really left the limit; otherwise the final check would pass on a
        // list that never moved.
        EXPECT_NE(scroller->topOfListPosition(), target);
        // 40 ms until the first step finds the list past its limit, then half of the 400 ms
        // spring-back, so it must still be under way.
        step(40 + 200);
        EXPECT_TRUE(scroller->isSpringingBack());
        EXPECT_NE(scroller->topOfListPosition(), target);
        // The other half of the spring-back, plus 17 ms so that a last frame falls after its end.
        step(200 + 17);
        EXPECT_FALSE(scroller->isSpringingBack());
        EXPECT_DOUBLE_EQ(scroller->topOfListPosition(), target);
        // Checks the row that lies at the limit in question, since that is the one in view when
        // the list has come to rest.
        const Clip& inView = row.toTop ? *rows.front() : *rows.back();
        EXPECT_DOUBLE_EQ(inView.y(), target + inView.offsetY);
        // Ends this scroller before the next pass replaces the rows it was given.
        scroller.reset();
    }
}

TEST_F(ListScrollerTest, TheBottomRuleHoldsTheLastRowsTopOrItsBottomOnTheLimit)
{
    struct Row {
        const char* what;
        const ScrollRule& rule;
        double lastRowTop;  // times the screen height, after the spring-back
    };
    makeRows(60);
    const double lastRowBottom = 1.0;
    for (const Row& row : {Row{"row top, half-way down", ScrollRules::MESSAGE_LIST, 0.5},
                           Row{"edge, the screen's bottom", ScrollRules::PCT_OBJECTIFS, lastRowBottom}}) {
        SCOPED_TRACE(row.what);
        // Puts the last row's bottom at 0, the screen's upper edge, so either rule has to bring
        // the list back down.
        makeScroller(row.rule, -60 * rowHeight());  // the whole list above the screen
        // A coast without speed has nothing to move, so its first step goes straight to the limit
        // check; this starts a spring-back without any touch.
        scroller->coast(0);
        step(40 + 400 + 17);
        // On a screen 1000 high with rows of 100, the row-top rule leaves the last row at 500 and
        // the edge rule leaves it at 900, its bottom on 1000.
        const double expectedTop = row.rule.mode == BottomMode::RowTop ? 0.5 * H() : H() - rowHeight();
        EXPECT_DOUBLE_EQ(lastRowTop(), expectedTop);
        EXPECT_DOUBLE_EQ(rows.back()->y(), expectedTop);
        scroller.reset();
    }
}

TEST_F(ListScrollerTest, CullingShowsOnlyTheRowsInViewAndReportsEachRowSeenOnce)
{
    makeRows(200);
    makeScroller(ScrollRules::RANKED_ROWS);
    // A row must be on the display list exactly when it is in view. Both comparisons include
    // equality, so a row that merely touches the upper or lower edge still counts as shown.
    const auto check = [&] {
        for (const auto& row : rows) {
            const double top = scroller->topOfListPosition() + row->offsetY;
            const bool inView = top + row->height() >= 0 && top <= H();
            ASSERT_EQ(row->displayListParent() != nullptr, inView) << "row at " << top;
        }
    };
    check();
    const std::size_t firstScreen = host.seen.size();
    // Rows whose top is at most H are in view, and the one at 0 adds the extra 1: with H 1000 and
    // rows of 300 the tops 0, 300, 600 and 900 make 3 + 1 = 4.
    EXPECT_EQ(firstScreen, std::size_t(H() / rowHeight()) + 1);

    step(600);
    fling(1500, -60);
    step(2000);
    check();
    step(600);
    // Scrolls back over rows that were shown before, which is what could report a row a second
    // time.
    fling(500, 60);
    step(2000);
    check();
    EXPECT_EQ(std::set<const Clip*>(host.seen.begin(), host.seen.end()).size(), host.seen.size());
    // Shows that the flings brought new rows into view, so the check for duplicates was not made
    // on the first screen alone.
    EXPECT_GT(host.seen.size(), firstScreen);
}

// Slots of a ranking's size: a row is made the first time it comes into view, and the
// last slot, made or not, is what the bottom rule holds.
TEST_F(ListScrollerTest, RowSlotsAreMadeAsTheyComeIntoViewAndTheLastSlotHoldsTheBottom)
{
    // Makes rows on demand and notes the order of the slots asked for. The offset handed over must
    // equal the slot's index times the height, so height has to be set before the scroller places
    // anything.
    struct MakingHost : RecordingHost {
        double height = 0;
        std::vector<std::size_t> made;
        ClipPtr rowForSlot(std::size_t index, double offsetY) override
        {
            made.push_back(index);
            EXPECT_DOUBLE_EQ(offsetY, index * height);
            auto row = std::make_shared<Clip>(rt::BitmapData::create(PHONE_WIDTH, int(height), true, 0xFFEEEEEE),
                                              AppStage::stage());
            row->offsetY = offsetY;
            return row;
        }
    } making;
    making.height = rowHeight();
    constexpr std::size_t count = 5000;
    std::vector<double> offsets(count);
    for (std::size_t i = 0; i < count; ++i)
        offsets[i] = i * rowHeight();
    scroller = std::make_unique<ListScroller>(ScrollRules::RANKED_ROWS, &making);
    scroller->setRowSlots(offsets, rowHeight());
    scroller->setTopLimit(0);
    // Places the list with no touch involved, so the rows made up to here come from the first
    // screen alone.
    scroller->rest();
    const std::size_t firstScreen = std::size_t(H() / rowHeight()) + 1;
    EXPECT_EQ(making.made.size(), firstScreen);
    // Slots are numbered from 0, so the last one made for a screen of 11 rows is number 10, and
    // the slot after it is still null.
    EXPECT_EQ(making.made.back(), firstScreen - 1);
    ASSERT_NE(scroller->elements()[0], nullptr);
    EXPECT_EQ(scroller->elements()[firstScreen], nullptr);

    // Dragged past the end: the last slot's top springs back to the rule's line, and only
    // the rows passed on the way are made.
    scroller->setTopOfListPosition(-(offsets.back() + 2 * rowHeight()));
    scroller->doMooveItems();
    scroller->coast(0);
    step(40 + 400 + 17);
    EXPECT_DOUBLE_EQ(scroller->topOfListPosition() + offsets.back(), 0.5 * H());
    EXPECT_NE(scroller->elements().back(), nullptr);
    // Skips the first screen's entries and looks at the later ones. With 11 rows to a screen they
    // must be 4989 or higher, so the jump across thousands of slots has made none in between.
    for (std::size_t i = firstScreen; i < making.made.size(); ++i)
        EXPECT_GE(making.made[i], count - firstScreen) << "made row " << making.made[i];
    // Slots that never came into view are still null, hence the test before each destroy.
    for (const ClipPtr& row : scroller->elements())
        if (row)
            row->destroy();

    // This rule does not cull, and slots are filled as culling brings them into view, so handing
    // it slots is refused with an exception and not left with rows that would never be made.
    auto unculled = std::make_unique<ListScroller>(ScrollRules::MESSAGE_LIST, &making);
    EXPECT_THROW(unculled->setRowSlots(offsets, rowHeight()), std::logic_error) << "slots without culling";
}

TEST_F(ListScrollerTest, GuardsRefuseSlidesFromOutsideTheirZone)
{
    struct Row {
        const char* what;
        ScrollRule rule;
        double pressY;
        bool moves;
    };
    ScrollRule belowHeader = ScrollRules::FONCTION_LIST;
    ScrollRule insideFrame = ScrollRules::ROLLING_LIST;
    ScrollRule handsOver = ScrollRules::ADD_CHALLENGE;
    // The presses at 250 and 350 lie on either side of the start line at 300. The frame spans 600
    // to 1400, so a first move to 340 falls outside it and one to 940 inside. The press at 350
    // scrolls although it is outside the frame, which shows that the header rule does not ask for
    // it.
    const std::vector<Row> table{
        {"press on the header", belowHeader, 250, false},
        {"press below the header", belowHeader, 350, true},
        {"first move outside the frame", insideFrame, 300, false},
        {"first move inside the frame", insideFrame, 900, true},
        {"press in a nested viewer's band", handsOver, 900, false},
    };
    makeRows(60);
    host.line = 300;
    host.frame = rt::Rect{0, 600, 1080, 800};
    for (const Row& row : table) {
        SCOPED_TRACE(row.what);
        // The host claims the touch just for the rule that hands it over, so the other cases
        // depend on their own guard.
        host.nestedTakes = row.rule.nestedViewersTakeTheirBand;
        makeScroller(row.rule, -1000);
        step(600);
        press(540, row.pressY);
        step(20);
        move(540, row.pressY + 40);
        step(20);
        // Starting at -1000, a move of 40 stays clear of the top limit, so an unchanged position
        // can only mean that the slide was refused.
        EXPECT_EQ(scroller->topOfListPosition() != -1000, row.moves);
        release(540, row.pressY + 40);
        scroller.reset();
    }
}

TEST_F(ListScrollerTest, AStepRefusedByItsGuardStopsTheList)
{
    makeRows(100);
    makeScroller(ScrollRules::RANKED_ROWS, -5000);
    fling(900, 30);
    step(100);
    ASSERT_TRUE(scroller->isCoasting());
    host.inPlaceNow = false;  // the screen starts to slide away
    // Read after the guard has changed but before time moves on, so a single further step would
    // show as a difference.
    const double top = scroller->topOfListPosition();
    step(100);
    EXPECT_FALSE(scroller->isCoasting());
    EXPECT_DOUBLE_EQ(scroller->speed(), 0);
    EXPECT_DOUBLE_EQ(scroller->topOfListPosition(), top);
}

// A hidden or destroyed list: nothing it scheduled moves its rows any more.
TEST_F(ListScrollerTest, StopEndsCoastingAndSpringBackAtOnce)
{
    makeRows(100);
    makeScroller(ScrollRules::MESSAGE_LIST, -5000);
    fling(900, 20);
    step(100);
    ASSERT_TRUE(scroller->isCoasting());
    scroller->stop();
    // Counted after stop() returns, so anything added during the next second comes from a step
    // that was still scheduled.
    const auto placed = host.placements.size();
    step(1000);
    EXPECT_EQ(host.placements.size(), placed);

    scroller->registerSlidingEvents();
    // Below the top limit of 0, so a coast without speed turns into a spring-back; 100 ms later it
    // is 60 ms into its 400.
    scroller->setTopOfListPosition(300);
    scroller->coast(0);
    step(100);
    ASSERT_TRUE(scroller->isSpringingBack());
    scroller->stop();
    const double top = scroller->topOfListPosition();
    step(600);
    EXPECT_DOUBLE_EQ(scroller->topOfListPosition(), top);
    EXPECT_FALSE(scroller->isSpringingBack());

    // Destroyed while coasting: the pending step is dropped with it.
    scroller->registerSlidingEvents();
    scroller->setTopOfListPosition(-5000);
    scroller->coast(20);
    // Long enough for the steps at 40 and 56 ms, so the next one is pending when the scroller is
    // destroyed.
    step(60);
    scroller.reset();
    // The fixture still shares ownership of the rows, so their position can be read after the
    // scroller has gone.
    const double y = rows[0]->y();
    step(500);
    EXPECT_DOUBLE_EQ(rows[0]->y(), y);
}

// Design-unit text for the rows and header of the picture below.
rt::TextFieldPtr designText(const std::string& content, double x, double y, double width, bool bold, std::uint32_t color,
                       rt::TextAlign align)
{
    // Converts design units to pixels; the position, the size and the font all use it, so the text
    // keeps its proportions on any stage.
    const double k = AppStage::scale();
    auto field = std::make_shared<rt::TextField>();
    rt::TextFormat format;
    format.size = 28 * k;
    format.bold = bold;
    format.color = color;
    format.align = align;
    field->setDefaultTextFormat(format);
    field->setText(content);
    field->setX(x * k);
    field->setY(y * k);
    field->setWidth(width * k);
    field->setHeight(46 * k);
    return field;
}

// A ranking-like list of a thousand rows under a header, mid-scroll, for the eye.
TEST_F(ListScrollerTest, ALongListMidScroll)
{
    const double height = rowHeight();
    rows.clear();
    for (int i = 0; i < 1000; ++i) {
        auto row = std::make_shared<rt::Sprite>();
        row->addChild(std::make_shared<rt::Bitmap>(rt::BitmapData::create(PHONE_WIDTH, int(height), false, 0xFFFFFF)));
        auto separator = std::make_shared<rt::Bitmap>(rt::BitmapData::create(PHONE_WIDTH, 2, false, 0xDDDDDD));
        separator->setY(height - 2);
        row->addChild(separator);
        row->addChild(designText(std::to_string(i + 1), 20, 27, 80, true, 0xAF4E10, rt::TextAlign::Right));
        row->addChild(designText("Membre " + std::to_string(i + 1), 130, 27, 300, false, 0x333333, rt::TextAlign::Left));
        row->addChild(designText(std::to_string(10000 - 7 * i) + " pts", 430, 27, 180, true, 0x333333, rt::TextAlign::Right));
        auto clip = std::make_shared<Clip>(row, &stage());
        // The first row starts 100 design units down, just below the header band, so the header
        // covers nothing while the list is at its top.
        clip->offsetY = 100 * scale() + i * height;
        rows.push_back(clip);
    }
    auto band = std::make_shared<rt::Sprite>();
    band->addChild(std::make_shared<rt::Bitmap>(rt::BitmapData::create(PHONE_WIDTH, int(100 * scale()), false, 0x3A4444)));
    band->addChild(designText("CLASSEMENT", 100, 27, 440, true, 0xFFFFFF, rt::TextAlign::Center));
    auto header = std::make_shared<Clip>(band, &stage());
    // Puts a returning row at the header's own index, which pushes the header up by one. Appending
    // the row would draw it over the header instead.
    struct UnderTheHeader : RecordingHost {
        ClipPtr header;
        void putBack(Clip& row) override { row.addToDisplayList(*AppStage::stage(), header->displayListIndex()); }
    } underHeader;
    underHeader.header = header;
    // The header has to be on the stage before the rows are placed, because putBack asks for its
    // index.
    header->addToDisplayList(stage());
    scroller = std::make_unique<ListScroller>(ScrollRules::RANKED_ROWS, &underHeader);
    scroller->setElements(rows);
    scroller->setTopLimit(0);
    scroller->rest();
    scroller->registerSlidingEvents();

    step(600);
    fling(1500, -90);
    step(300);
    ASSERT_TRUE(scroller->isCoasting());
    EXPECT_LT(scroller->topOfListPosition(), -1000);
    std::size_t shown = 0;
    for (const auto& row : rows)
        shown += row->displayListParent() ? 1 : 0;
    // Of a thousand rows at most 13 may be on the display list in mid-coast, which shows that
    // culling keeps up with a fast scroll.
    EXPECT_LE(shown, 13u);
    EXPECT_EQ(depthOf(*header->bmp()), stage().numChildren() - 1);  // rows come back under the header
    saveStage("list-scroller-1000-rows-mid-scroll");
    // This host is local to the test, so the scroller that points to it is ended here and not left
    // to TearDown.
    scroller.reset();
    for (const auto& row : rows)
        row->destroy();
}

}  // namespace
