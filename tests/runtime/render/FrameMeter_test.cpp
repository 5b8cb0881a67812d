// The runtime's frame meter, read off a windowed run.

#include "harness/RuntimeFixture.h"
#include "runtime/display/Bitmap.h"

namespace {

constexpr std::int64_t kFrameMs = 17;  // one frame at 60 fps

class WindowFrames : public RuntimeFixture {
protected:
    WindowFrames() : RuntimeFixture(360, 640) { options_.window = true; }
};

TEST_F(WindowFrames, IdleFramesAreSkippedAndChangedOnesComposeWhatChanged)
{
    auto clip = std::make_shared<rt::Bitmap>(rt::BitmapData::create(120, 80, true, 0xFF336699));
    stage().addChild(clip);
    const rt::FrameMeter& meter = runtime().frameMeter();

    step(kFrameMs);
    EXPECT_EQ(meter.composedFrames, 1);
    EXPECT_EQ(meter.wholeStageFrames, 1);
    EXPECT_EQ(meter.lastComposedPixels, 360 * 640);

    step(3 * kFrameMs);
    EXPECT_EQ(meter.skippedFrames, 3);
    EXPECT_EQ(meter.composedFrames, 1);

    clip->setX(10);
    step(kFrameMs);
    EXPECT_EQ(meter.composedFrames, 2);
    EXPECT_EQ(meter.wholeStageFrames, 1);
    EXPECT_GT(meter.lastComposedPixels, 120 * 80);
    EXPECT_LT(meter.lastComposedPixels, 2 * 140 * 90);
    EXPECT_GT(meter.lastComposeNs, 0);
    EXPECT_GE(meter.totalComposeNs, meter.lastComposeNs);
    EXPECT_EQ(meter.skippedFrames, 3);
}

}  // namespace
