/*
 * Checks which releases still count as taps and which taps fall in a header's back zone. The
 * distance rules are first tried on gesture data filled in by hand, then through real touches on a
 * clip whose callback stores each verdict. Back zones are checked the same two ways, with
 * positions given in design units and multiplied by the stage scale. Most cases come in pairs, one
 * on the limit and one just past it, so a change of the limit or of its inclusiveness fails a
 * test.
 */
#include "harness/WidgetsFixture.h"

#include "views/list/HeaderBackZone.h"
#include "views/list/TapTolerance.h"

#include <optional>
#include <vector>

namespace {

TEST(TapTolerance, EachVariantMeasuresItsOwnDistance)
{
    struct Row {
        const char* what;
        const TapTolerance& tolerance;
        double h, v;
        bool accepted;
    };
    // The straight cases use right triangles: 9 and 12 give 15, and 6 and 8 give 10, both exactly
    // on a limit, while 12 and 12 give about 17 and 8 and 8 about 11.3. The first case passes with
    // 15 on both axes, about 21 in a straight line, so the standard rule measures each axis by
    // itself. Negative distances show that direction does not matter.
    const std::vector<Row> table{
        {"15 on both axes", TapTolerance::STANDARD, 15, -15, true},
        {"16 across", TapTolerance::STANDARD, 16, 0, false},
        {"16 up", TapTolerance::STANDARD, 0, -16, false},
        {"straight 15", TapTolerance::STRAIGHT, 9, 12, true},
        {"straight 17", TapTolerance::STRAIGHT, 12, 12, false},
        {"straight to the current point 15", TapTolerance::STRAIGHT_TO_CURRENT, 9, -12, true},
        {"straight to the current point 17", TapTolerance::STRAIGHT_TO_CURRENT, -12, 12, false},
        {"vertical 15, far across", TapTolerance::VERTICAL, 300, 15, true},
        {"vertical 16", TapTolerance::VERTICAL, 0, 16, false},
        {"straight 10", TapTolerance::STRAIGHT_10, 6, 8, true},
        {"straight 11", TapTolerance::STRAIGHT_10, 8, 8, false},
        {"horizontal 10, far down", TapTolerance::HORIZONTAL_10, -10, 300, true},
        {"horizontal 11", TapTolerance::HORIZONTAL_10, 11, 0, false},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.what);
        GestureData tap;
        tap.initialTouchPosition = {200, 300};
        tap.setActual({200 + row.h, 300 + row.v});
        // Positions and total distances all describe the same movement, so a variant gives the
        // right answer whichever of them it reads.
        tap.finalTouchPosition = tap.actualTouchPosition;
        tap.horizontalTotalDistance = row.h;
        tap.verticalTotalDistance = row.v;
        EXPECT_EQ(row.tolerance.accepts(tap), row.accepted);
    }
}

class TapRulesTest : public WidgetsFixture {
protected:
    // A clip on top of the stage whose taps tell whether the rule took them.
    ClipPtr listening(double y, double height, std::function<bool(GestureData&)> rule)
    {
        auto clip = std::make_shared<Clip>(
            rt::BitmapData::create(PHONE_WIDTH, int(height), true, 0xFF3A4444), &stage());
        clip->setY(y);
        clip->addToDisplayList(stage());
        clip->registerTouchType(Clip::TouchCallback(owner_, "rule", [this, rule](GestureData& tap) { verdicts.push_back(rule(tap)); }),
                                GestureEvent::TAP_AND_UP);
        return clip;
    }

    std::vector<bool> verdicts;
};

TEST_F(TapRulesTest, AReleaseThatMoved15PixelsStillSelectsAnd16DoesNot)
{
    const ClipPtr row = listening(600, 400, [](GestureData& tap) { return TapTolerance::STANDARD.accepts(tap); });
    for (const auto& [dx, dy] : {std::pair{15.0, 15.0}, std::pair{16.0, 0.0}, std::pair{0.0, -16.0}}) {
        // Keeps the presses far enough apart that two of them are not taken for a double tap.
        step(600);
        press(500, 800);
        step(20);
        move(500 + dx, 800 + dy);
        step(300);  // held: a release, not a quick tap
        release(500 + dx, 800 + dy);
    }
    EXPECT_EQ(verdicts, (std::vector<bool>{true, false, false}));
    row->destroy();
}

TEST_F(TapRulesTest, TheHeaderBackZoneEndsAtItsWidthTimesTheScale)
{
    struct Row {
        const char* what;
        const HeaderBackZone& zone;
        double xUnits, yUnits;
        bool back;
    };
    const std::vector<Row> table{
        {"standard at 100", HeaderBackZone::STANDARD, 100, 50, true},
        {"standard at 101", HeaderBackZone::STANDARD, 101, 50, false},
        {"standard low in a tall header", HeaderBackZone::STANDARD, 20, 180, true},
        {"wide at 150", HeaderBackZone::WIDE, 150, 50, true},
        {"wide at 151", HeaderBackZone::WIDE, 151, 50, false},
        {"corner at 100 down", HeaderBackZone::CORNER, 50, 100, true},
        {"corner at 101 down", HeaderBackZone::CORNER, 50, 101, false},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.what);
        // Starts each case with no verdicts, so the comparison below also proves that the handler
        // ran exactly once.
        verdicts.clear();
        // Declared before it is assigned because the callback captures it by reference; it is read
        // when the tap arrives, and by then it holds the clip.
        ClipPtr header;
        // The header is 200 units high so that a tap at 180 still lands on it. The standard zone
        // accepts that tap, while the corner zone also limits the height and refuses 101.
        header = listening(0, 200 * scale(), [&](GestureData& tap) { return row.zone.contains(tap, *header); });
        tap(row.xUnits * scale(), row.yUnits * scale());
        EXPECT_EQ(verdicts, std::vector<bool>{row.back});
        header->destroy();
    }
}

TEST_F(TapRulesTest, ZonesByHitAndFromAWindowsCorner)
{
    // DetailChallenge and ListeChallenges ask the header itself, from a handler of the whole stage.
    const auto header = std::make_shared<Clip>(rt::BitmapData::create(PHONE_WIDTH, int(100 * scale()), true, 0xFF3A4444), &stage());
    header->addToDisplayList(stage());
    std::vector<bool> byHit;
    // Listens to the whole stage so that the tap below the header is delivered too; a handler on
    // the header would never see it and the refusal could not be checked.
    Gesture::gesture()->registerTouchType(
        Clip::TouchCallback(owner_, "stage", [&](GestureData& tap) { byHit.push_back(HeaderBackZone::HIT.contains(tap, *header)); }),
        GestureEvent::TAP_AND_UP);
    tap(100 * scale(), 50 * scale());
    tap(100 * scale(), 150 * scale());  // below the header
    EXPECT_EQ(byHit, (std::vector<bool>{true, false}));

    // The search picker counts from its window's corner.
    const rt::Point corner{40 * scale(), 300 * scale()};
    GestureData onWindow;
    onWindow.target = header.get();
    // Exactly 150 units right of the window's corner is still inside, and being 200 units down
    // does not matter; one unit further right is outside.
    onWindow.setActual({corner.x + 150 * scale(), corner.y + 200 * scale()});
    EXPECT_TRUE(HeaderBackZone::SEARCH_WINDOW.contains(onWindow, *header, corner));
    onWindow.setActual({corner.x + 151 * scale(), corner.y + 10});
    EXPECT_FALSE(HeaderBackZone::SEARCH_WINDOW.contains(onWindow, *header, corner));
    // A tap without a target is refused even 10 pixels from the corner, so position alone is not
    // enough.
    onWindow.target = nullptr;
    onWindow.setActual({corner.x + 10, corner.y + 10});
    EXPECT_FALSE(HeaderBackZone::SEARCH_WINDOW.contains(onWindow, *header, corner));
    header->destroy();
}

}  // namespace
