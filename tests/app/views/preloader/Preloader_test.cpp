/*
 * Checks that the loading indicator blocks touch while it is shown and gives it back when hidden.
 * Showing and hiding are static calls that act on the one registered instance, whose clip comes
 * from the shared pool. The tests therefore cover both the fades on the clock and who becomes or
 * stops being that instance.
 */
#include "harness/ViewsFixture.h"

#include "views/preloader/Preloader.h"

#include "toolkit/gestureAPI/Gesture.h"
#include "toolkit/gestureAPI/TouchLock.h"

namespace {

class PreloaderTest : public ViewsFixture {
protected:
    ClipPtr clip() { return ClipPooler::clip(PRELOADER); }
    double middleY() { return stage().fullScreenHeight() / 2.0; }
};

TEST_F(PreloaderTest, BlocksEveryTapWhileShown)
{
    Preloader::show();  // before the indicator exists: nothing
    Preloader indicator(PRELOADER);
    int taps = 0;
    const ClipPtr below = tapCounter(taps, 0, 300);  // away from the indicator itself

    Preloader::show();
    Preloader::show();
    // Lets the fade-in finish, so alpha has reached 1.
    step(310);
    EXPECT_EQ(clip()->displayListParent(), &stage());
    EXPECT_DOUBLE_EQ(clip()->alpha(), 1);
    EXPECT_DOUBLE_EQ(clip()->x(), stage().fullScreenWidth() / 2.0);  // centred
    EXPECT_DOUBLE_EQ(clip()->y(), middleY());
    EXPECT_TRUE(clip()->isPlaying());
    tap(320, 150);
    EXPECT_EQ(taps, 0);

    Preloader::hide();  // one hide ends both shows
    EXPECT_FALSE(clip()->isPlaying());
    step(310);
    EXPECT_EQ(clip()->displayListParent(), nullptr);
    // The same spot as the blocked tap, so the clip below was reachable all along and only the
    // indicator held the touch back.
    tap(320, 150);
    EXPECT_EQ(taps, 1);
}

TEST_F(PreloaderTest, ShowDuringTheFadeOutIsIgnored)
{
    Preloader indicator(PRELOADER);
    Preloader::show();
    step(400);
    Preloader::hide();
    // Still inside the fade-out. The show that follows must not take touch, since the fade ends by
    // removing the clip and the user would be left with a blocked screen.
    step(100);
    Preloader::show();
    EXPECT_TRUE(Gesture::gesture()->active());
    step(250);
    EXPECT_EQ(clip()->displayListParent(), nullptr);
    EXPECT_TRUE(Gesture::gesture()->active());
}

TEST_F(PreloaderTest, HideGivesBackOnlyTheIndicatorsOwnHoldOnTouch)
{
    Preloader indicator(PRELOADER);
    // Serves purely through its address, which identifies this holder; the value is not used.
    const int announcement = 0;
    TouchLock::hold(&announcement);
    Preloader::show();
    Preloader::hide();
    EXPECT_FALSE(Gesture::gesture()->active());  // the other holder still keeps touch off
    TouchLock::release(&announcement);
    EXPECT_TRUE(Gesture::gesture()->active());

    // And the other way round: the indicator keeps touch off after the other lets go.
    step(500);  // the indicator has faded out
    TouchLock::hold(&announcement);
    Preloader::show();
    TouchLock::release(&announcement);
    EXPECT_FALSE(Gesture::gesture()->active());
    Preloader::hide();
    EXPECT_TRUE(Gesture::gesture()->active());
}

TEST_F(PreloaderTest, LaterConstructionsChangeNothingAndNeverTakeOver)
{
    Preloader first(PRELOADER);
    // An odd position used as a marker: had the second construction set up the clip again, it
    // would be centred and no longer at 10.
    clip()->setX(10);
    Preloader second(PRELOADER);
    EXPECT_EQ(Preloader::instance(), &first);
    EXPECT_DOUBLE_EQ(clip()->x(), 10);
    second.destroy();  // not the indicator: the pool clip stays
    EXPECT_EQ(Preloader::instance(), &first);
    EXPECT_FALSE(clip()->bmp()->bitmapData()->disposed());
    Preloader third(PRELOADER);
    // Neither the second nor the third takes the first one's place, even though the third was
    // never destroyed.
    first.destroy();
    EXPECT_EQ(Preloader::instance(), nullptr);
}

TEST_F(PreloaderTest, OneWithoutAPoolClipIsNoIndicatorAndTheNextWithOneIs)
{
    constexpr int emptyIndex = PRELOADER + 1;
    // The case needs a slot with no clip, so this stops the test if the pool ever fills it.
    ASSERT_EQ(ClipPooler::clip(emptyIndex), nullptr);
    Preloader none(emptyIndex);
    EXPECT_EQ(Preloader::instance(), nullptr);
    Preloader indicator(PRELOADER);
    EXPECT_EQ(Preloader::instance(), &indicator);
}

TEST_F(PreloaderTest, DestroyWhileShownLeavesNoClipAndTouchOn)
{
    Preloader indicator(PRELOADER);
    Preloader::show();
    step(100);
    // Holds the clip itself, so it can be examined after the indicator and then the pool have let
    // go of it.
    const ClipPtr pooled = clip();
    indicator.destroy();
    EXPECT_EQ(Preloader::instance(), nullptr);
    EXPECT_EQ(pooled->displayListParent(), nullptr);
    EXPECT_FALSE(runtime().juggler().hasTweensOf(*pooled));
    EXPECT_TRUE(Gesture::gesture()->active());
    pooled->destroy();  // the pool's own teardown
    // With no instance left, both calls must do nothing, even though the clip they used to drive
    // has been destroyed.
    Preloader::show();
    Preloader::hide();
    EXPECT_EQ(pooled->displayListParent(), nullptr);
}

}  // namespace
