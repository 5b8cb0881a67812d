// The runtime's frame meter, read off a windowed run: what frames ran, and what
// they composed.

#include "harness/RuntimeFixture.h"
#include "runtime/display/Bitmap.h"
#include "runtime/events/EventTypes.h"

namespace {

constexpr std::int64_t kFrameMs = 17;  // one frame at 60 fps

class WindowFrames : public RuntimeFixture {
protected:
    WindowFrames() : RuntimeFixture(360, 640) { options_.window = true; }

    // With a window every frame that runs composes or skips.
    std::int64_t framesRun()
    {
        const rt::FrameMeter& meter = runtime().frameMeter();
        return meter.composedFrames + meter.skippedFrames;
    }
};

TEST_F(WindowFrames, IdleFramesAreNotRunAndChangedOnesComposeWhatChanged)
{
    auto clip = std::make_shared<rt::Bitmap>(rt::BitmapData::create(120, 80, true, 0xFF336699));
    stage().addChild(clip);
    const rt::FrameMeter& meter = runtime().frameMeter();

    step(kFrameMs);
    EXPECT_EQ(meter.composedFrames, 1);
    EXPECT_EQ(meter.wholeStageFrames, 1);
    EXPECT_EQ(meter.lastComposedPixels, 360 * 640);
    EXPECT_EQ(meter.totalComposedPixels, 360 * 640);

    step(3 * kFrameMs);
    EXPECT_EQ(framesRun(), 1);

    clip->setX(10);
    step(kFrameMs);
    EXPECT_EQ(meter.composedFrames, 2);
    EXPECT_EQ(meter.wholeStageFrames, 1);
    EXPECT_GT(meter.lastComposedPixels, 120 * 80);
    EXPECT_LT(meter.lastComposedPixels, 2 * 140 * 90);
    EXPECT_EQ(meter.totalComposedPixels, 360 * 640 + meter.lastComposedPixels);
    EXPECT_GT(meter.lastComposeNs, 0);
    EXPECT_GE(meter.totalComposeNs, meter.lastComposeNs);
    EXPECT_EQ(meter.skippedFrames, 0);
}

// Frames run while something waits for them: a delayed call at its time, a tween at
// every step, an enter-frame listener while it listens; none in between.
TEST_F(WindowFrames, FramesRunOnlyWhileSomethingWaitsForThem)
{
    step(kFrameMs);
    ASSERT_EQ(framesRun(), 1);

    rt::Trackable owner;
    bool called = false;
    runtime().juggler().delayedCall(0.5, rt::Callback<>(owner, "call", [&] { called = true; }));
    step(480);
    EXPECT_EQ(framesRun(), 1);
    step(40);
    EXPECT_TRUE(called);
    EXPECT_EQ(framesRun(), 2);

    auto clip = std::make_shared<rt::Bitmap>(rt::BitmapData::create(20, 20, true, 0xFF000000));
    stage().addChild(clip);
    runtime().juggler().tween(*clip, 0.1, {{"x", 100}});
    step(10 * kFrameMs);
    const std::int64_t afterTween = framesRun();
    EXPECT_GE(afterTween, 2 + 6);
    step(1000);
    EXPECT_EQ(framesRun(), afterTween);

    int heard = 0;
    const rt::Listener listener(owner, "frame", [&](rt::Event&) { ++heard; });
    clip->addEventListener(rt::events::ENTER_FRAME, listener);
    step(10 * kFrameMs);
    EXPECT_EQ(heard, 10);
    clip->removeEventListener(rt::events::ENTER_FRAME, listener.key());
    const std::int64_t listened = framesRun();
    step(1000);
    EXPECT_EQ(framesRun(), listened);
}

}  // namespace
