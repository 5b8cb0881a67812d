/*
 * Checks which touch types the gesture recogniser delivers, and in what order, for scripted
 * presses, moves and releases. The fixture starts the recogniser on the test stage and registers
 * one recorder for each type, so a test reads the whole outcome from seen. Time matters as much as
 * position: step lets milliseconds pass between inputs, and a release in place can end a tap, a
 * held press or a long push. Later tests cover filters, unmatched releases, deactivation and
 * changes to the callback list.
 */
#include "harness/RuntimeFixture.h"
#include "toolkit/gestureAPI/Gesture.h"
#include "toolkit/gestureAPI/events/GestureEvent.h"

#include "runtime/input/NativeTextField.h"

#include <string>
#include <vector>

namespace {

using GE = GestureEvent;

// Records every type the recogniser delivers, in order.
class GestureTest : public RuntimeFixture {
protected:
    // init comes first because the calls after it work on the recogniser it sets up. Registering
    // for each type in ALL is what makes an exact comparison of seen meaningful.
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        Gesture::init(stage(), stage().stageWidth(), stage().stageHeight());
        Gesture::activate();
        for (const char* type : GE::ALL)
            Gesture::gesture()->registerTouchType(recorder(), type);
    }
    // Owner and tag make the key, so each call returns a callback equal to the one SetUp
    // registered; the registration test relies on this.
    Gesture::TouchCallback recorder()
    {
        return Gesture::TouchCallback(owner, "record", [this](GestureData& d) { seen.push_back(d.touchType); });
    }
    void appFilter()
    {
        FilterEvents filter;
        filter.removeTypeEvent(GE::TAP);
        filter.removeTypeEvent(GE::TAP_TAP);
        filter.removeTypeEvent(GE::LONG_PUSH);
        Gesture::gesture()->setFilter(filter);
    }
    rt::Trackable owner;
    std::vector<std::string> seen;
};

using Types = std::vector<std::string>;

TEST_F(GestureTest, QuickStillTap)
{
    tap(100, 100);
    EXPECT_EQ(seen, (Types{GE::MOUSE_DOWN, GE::TAP, GE::TAP_AND_UP}));
}

TEST_F(GestureTest, HeldPressReleasedInPlaceIsNoTap)
{
    press(100, 100);
    // 300 ms is too long for a tap, so MOUSE_UP takes the place of TAP; TAP_AND_UP closes both
    // kinds of press.
    step(300);
    release(100, 100);
    EXPECT_EQ(seen, (Types{GE::MOUSE_DOWN, GE::MOUSE_UP, GE::TAP_AND_UP}));
}

TEST_F(GestureTest, SwipeLeftOrder)
{
    drag({500, 500}, {300, 500}, 6, 20);  // 200 px > 640 / 8
    const Types expectedEnd{GE::END_SLIDING, GE::SWIPE, GE::MOUSE_UP, GE::TAP_AND_UP};
    // Guards the iterator arithmetic below, which needs at least four entries.
    ASSERT_GE(seen.size(), 4u);
    EXPECT_EQ(Types(seen.end() - 4, seen.end()), expectedEnd);
    EXPECT_EQ(seen[0], GE::MOUSE_DOWN);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), GE::START_SLIDING), 1);
    // Speeds are sampled every 50 ms: the first moves report "down" whatever their way.
    EXPECT_EQ(seen[3], GE::SLIDING_DOWN);
    EXPECT_NE(std::find(seen.begin(), seen.end(), GE::SLIDING_LEFT), seen.end());
}

TEST_F(GestureTest, SlowSlideUpWithoutSwipe)
{
    // 1136 / 8 is 142, so a 40 px move slides but is no swipe.
    drag({300, 600}, {300, 560}, 10, 30);  // 40 px: under 1136 / 8
    EXPECT_NE(std::find(seen.begin(), seen.end(), GE::SLIDING_UP), seen.end());
    EXPECT_EQ(std::find(seen.begin(), seen.end(), GE::SWIPEUP), seen.end());
    EXPECT_EQ(seen.back(), GE::TAP_AND_UP);
}

TEST_F(GestureTest, LongPushThenRelease)
{
    press(50, 50);
    // 1100 ms is long enough for LONG_PUSH to come while the press is still held; the 2 px shift
    // at release starts no slide.
    step(1100);
    release(52, 50);
    EXPECT_EQ(seen, (Types{GE::MOUSE_DOWN, GE::LONG_PUSH, GE::MOUSE_UP, GE::TAP_AND_UP}));
}

TEST_F(GestureTest, DoubleTapWithTheAppFilterSelectsNothing)
{
    appFilter();
    auto quickTap = [&](double x, double y) {
        press(x, y);
        step(50);
        release(x, y);
    };
    step(1000);
    quickTap(100, 100);
    step(100);
    // Drops what the first press gave, so that seen holds the second press alone.
    seen.clear();
    quickTap(400, 400);  // anywhere on the screen
    // The second press makes the pair, whose TAP_TAP the filter holds back, and no TAP_AND_UP is
    // delivered in its stead.
    EXPECT_EQ(seen, (Types{GE::MOUSE_DOWN}));
    seen.clear();
    step(100);
    quickTap(400, 400);  // a third quick press starts a new pair
    EXPECT_EQ(seen, (Types{GE::MOUSE_DOWN, GE::TAP_AND_UP}));
}

TEST_F(GestureTest, FirstPressSoonAfterLaunchIsATapNotASecondPress)
{
    step(100);
    press(100, 100);
    step(50);
    release(100, 100);
    EXPECT_EQ(seen, (Types{GE::MOUSE_DOWN, GE::TAP, GE::TAP_AND_UP}));
}

TEST_F(GestureTest, ReleaseWithoutItsRecordedPressYieldsNothing)
{
    step(1000);
    release(100, 100);  // no press at all
    EXPECT_TRUE(seen.empty());

    Gesture::deactivate();
    // This press falls while the recogniser is off and leaves no record, so the release after
    // activate has no partner.
    press(100, 100);
    Gesture::activate();
    step(50);
    release(100, 100);
    EXPECT_TRUE(seen.empty());

    rt::NativeTextField field;  // takes the presses inside it
    // The view port spans x 50 to 250 and y 50 to 90, so the press at (100, 60) lands in the field
    // and not with the recogniser.
    field.setViewPort({50, 50, 200, 40});
    field.assignToStage(true);
    step(600);
    press(100, 60);
    step(50);
    release(100, 60);
    EXPECT_TRUE(seen.empty());
}

TEST_F(GestureTest, MoveBackOntoTheSampledPointIsOnlyAMove)
{
    press(100, 100);
    // No distance from the press means no START_SLIDING, and the press can still end as a tap.
    move(100, 100);
    release(100, 100);
    EXPECT_EQ(seen, (Types{GE::MOUSE_DOWN, GE::MOUSE_MOVE, GE::TAP, GE::TAP_AND_UP}));
}

TEST_F(GestureTest, DeactivatedRecogniserDeliversNothing)
{
    Gesture::deactivate();
    tap(10, 10);
    Gesture::activate();
    EXPECT_TRUE(seen.empty());
}

TEST_F(GestureTest, DuplicateRegistrationAndUnregistration)
{
    Gesture& g = *Gesture::gesture();
    // SetUp already registered an equal key for TAP, so this one is refused.
    EXPECT_FALSE(g.registerTouchType(recorder(), GE::TAP));
    EXPECT_TRUE(g.unregisterTouchType(recorder().key(), GE::TAP));
    EXPECT_FALSE(g.unregisterTouchType(recorder().key(), GE::TAP));
    EXPECT_THROW(g.registerTouchType(recorder(), "GestureEvent_nope"), std::invalid_argument);
}

TEST_F(GestureTest, CallbackRemovingItselfDoesNotSkipTheNext)
{
    Gesture& g = *Gesture::gesture();
    std::vector<std::string> calls;
    Gesture::TouchCallback first(owner, "first", [&](GestureData&) {
        calls.push_back("first");
        // The list changes while MOUSE_DOWN is being delivered; a plain index walk would then step
        // over the entry that moves into the freed place.
        Gesture::gesture()->unregisterTouchType(rt::CallbackKey{owner.lifeId(), "first"}, GE::MOUSE_DOWN);
    });
    g.registerTouchType(first, GE::MOUSE_DOWN);
    g.registerTouchType(Gesture::TouchCallback(owner, "second", [&](GestureData&) { calls.push_back("second"); }),
                        GE::MOUSE_DOWN);
    press(1, 1);
    release(1, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

}  // namespace
