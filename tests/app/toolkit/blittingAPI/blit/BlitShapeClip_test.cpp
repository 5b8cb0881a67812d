/*
 * Tests the blitting classes from the inside out: a shape holds pixels, a clip plays shapes as
 * frames, and a screen renders clips and brings them gestures. Most tests render to a bitmap and
 * read single pixels, chosen to fall just inside or outside an edge. Frames come from framesSheet,
 * whose transparent top-left quarter also serves to check that gestures count on opaque pixels
 * only. Removal and destruction are checked at the end, through the links between screen, clip and
 * shapes.
 */
#include "app/toolkit/blittingAPI/BlitSheets.h"

#include "harness/RuntimeFixture.h"

#include "toolkit/blittingAPI/blit/BlitShape.h"
#include "toolkit/blittingAPI/blit/BlitShapeClip.h"
#include "toolkit/blittingAPI/destroy/Destroy.h"
#include "toolkit/blittingAPI/screen/Screen.h"
#include "toolkit/gestureAPI/Gesture.h"
#include "toolkit/gestureAPI/events/GestureEvent.h"

#include "runtime/display/Bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Alpha comes first, so all three are fully opaque.
constexpr std::uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF;

class BlitShapeClipTest : public RuntimeFixture {
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        // Gesture is static and is bound here to this test's stage, which exists only after the
        // base SetUp.
        Gesture::init(stage(), stage().stageWidth(), stage().stageHeight());
        Gesture::activate();
    }

    // The colour each of `renders` renders leaves at the clip's opaque corner.
    std::vector<std::uint32_t> drawnColours(BlitShapeClip& clip, int renders)
    {
        std::vector<std::uint32_t> colours;
        for (int i = 0; i < renders; ++i) {
            // A new canvas for each render, so the colour read can only come from that render.
            auto canvas = rt::BitmapData::create(100, 100);
            clip.render(*canvas);
            // Offset 9 is the last pixel of a 10-pixel frame, well clear of the transparent
            // quarter at 0 to 4.
            colours.push_back(canvas->getPixel32(clip.x() + 9, clip.y() + 9));
        }
        return colours;
    }
};

TEST_F(BlitShapeClipTest, PlayingClipCyclesItsFramesAndAStoppedOneKeepsItsFrame)
{
    auto clip = clipOfSheet(framesSheet(10, {kRed, kGreen, kBlue}), {20, 30});
    EXPECT_EQ(clip->actualFrame(), 1);
    // Rendering draws the current frame and then moves on, so the fourth render is back at the
    // first.
    EXPECT_EQ(drawnColours(*clip, 4), (std::vector<std::uint32_t>{kRed, kGreen, kBlue, kRed}));
    clip->stop();
    // Four renders showed frames 1, 2, 3 and 1, which leaves frame 2 current. Once stopped,
    // rendering no longer moves on and green is drawn twice.
    EXPECT_EQ(clip->actualFrame(), 2);
    EXPECT_EQ(drawnColours(*clip, 2), (std::vector<std::uint32_t>{kGreen, kGreen}));
    EXPECT_EQ(clip->actualFrameBlitShape()->positionRenderPoint(), (rt::Point{20, 30})) << "shapes land where the clip is";
}

TEST_F(BlitShapeClipTest, ShapeIsAddedOnceAndKeepsItsFirstFrameNumber)
{
    auto sheet = framesSheet(10, {kRed, kGreen});
    auto clip = clipOfSheet(sheet, {});
    BlitShapePtr first = clip->group()[0];
    auto wide = std::make_shared<BlitShape>(sheet, rt::Rect{0, 0, 20, 5}, rt::Rect{0, 0, 20, 5}, rt::Point{});

    EXPECT_FALSE(clip->addBlitShape(first));
    EXPECT_TRUE(clip->addBlitShape(wide));
    // The number is given on adding, here after the two frames of the sheet.
    EXPECT_EQ(wide->frameIndex(), 3);
    // The clip takes the size of the shape added last, not the largest: the height drops from 10
    // to 5.
    EXPECT_EQ(clip->width(), 20);
    EXPECT_EQ(clip->height(), 5);

    // Taking a frame off and putting it back at the end does not renumber it.
    clip->push(clip->shift());
    // Frame 1 went to the back, so the front of the group, now current, is the shape numbered 2.
    EXPECT_EQ(clip->actualFrame(), 2);
    EXPECT_EQ(clip->group().back()->frameIndex(), 1);
    EXPECT_TRUE(clip->removeBlitShape(first));
    EXPECT_FALSE(clip->removeBlitShape(first));
}

TEST_F(BlitShapeClipTest, ShapeCopiesItsSheetOrDrawsTheObjectAgainOnUpdate)
{
    auto sheet = rt::BitmapData::create(4, 4, true, kRed);
    BlitShape copied(sheet, {0, 0, 4, 4}, {0, 0, 4, 4}, {});
    sheet->fillRect(sheet->rect(), kBlue);
    // A shape made from bitmap data has its own copy, so update does not pick up the blue painted
    // on the sheet since.
    copied.update();
    EXPECT_EQ(copied.pixels()->getPixel32(1, 1), kRed) << "the sheet was copied";

    auto picture = std::make_shared<rt::Bitmap>(rt::BitmapData::create(8, 8, true, kGreen));
    // The source area starts at (4, 4) of an 8 × 8 object, so only the first 4 × 4 pixels of the
    // shape are covered. Pixel (5, 5) would come from (9, 9), outside the object, and stays
    // transparent.
    BlitShape drawn(picture, {4, 4, 6, 6}, {0, 0, 6, 6}, {});
    EXPECT_EQ(drawn.pixels()->getPixel32(0, 0), kGreen);
    EXPECT_EQ(drawn.pixels()->getPixel32(5, 5), 0u) << "beyond the object";
    picture->bitmapData()->fillRect({0, 0, 8, 8}, kBlue);
    // A shape made from a display object keeps hold of it and draws it again, so this time the
    // change comes through.
    drawn.update();
    EXPECT_EQ(drawn.pixels()->getPixel32(0, 0), kBlue);

    // The empty pointers are typed so that each line reaches a different constructor.
    EXPECT_THROW(BlitShape(rt::BitmapDataPtr(), {0, 0, 4, 4}, {0, 0, 4, 4}, {}), std::invalid_argument);
    EXPECT_THROW(BlitShape(rt::DisplayObjectPtr(), {0, 0, 4, 4}, {0, 0, 4, 4}, {}), std::invalid_argument);
}

TEST_F(BlitShapeClipTest, ShapeLaysItsClippingAreaOverTheCanvasOrWithTheCacheReplacesIt)
{
    auto glass = rt::BitmapData::create(10, 10, true, 0x80FFFFFF);
    auto canvas = [] { return rt::BitmapData::create(60, 60, true, 0xFF000000); };

    // The clipping area is 4 × 4 and lands at (20, 20), so it covers 20 to 23: pixels 19 and 24
    // must stay black.
    BlitShape plain(glass, {0, 0, 10, 10}, {2, 2, 4, 4}, {20, 20});
    auto laid = canvas();
    plain.render(*laid);
    EXPECT_EQ(laid->getPixel32(19, 19), 0xFF000000u);
    EXPECT_EQ(laid->getPixel32(20, 20) >> 24, 0xFFu) << "blended over the opaque canvas";
    // White at alpha 0x80 over black gives about 0x80 in each channel; the tolerance of 2 allows
    // for rounding.
    EXPECT_NEAR(static_cast<int>(laid->getPixel32(23, 23) & 0xFF), 0x80, 2);
    EXPECT_EQ(laid->getPixel32(24, 24), 0xFF000000u) << "only the clipping area lands";

    auto clip = std::make_shared<BlitShapeClip>(rt::Point{20, 20});
    // The last argument turns the cache on; the shape then has a smoothed bitmap, and the clip's
    // matrix applies when it is rendered.
    auto cached = std::make_shared<BlitShape>(glass, rt::Rect{0, 0, 10, 10}, rt::Rect{0, 0, 10, 10}, rt::Point{}, true);
    ASSERT_NE(cached->bitmapCache(), nullptr);
    EXPECT_TRUE(cached->bitmapCache()->smoothing());
    clip->addBlitShape(cached);
    // Doubled in size from (20, 20), the 10 × 10 shape covers 20 to 39, so 38 is inside and 41
    // outside.
    clip->setMatrix3D(rt::Matrix::scaling(2, 2));
    auto replaced = canvas();
    clip->render(*replaced);
    EXPECT_EQ(replaced->getPixel32(25, 25) >> 24, 0x80u) << "the canvas pixel replaced, not blended";
    EXPECT_EQ(replaced->getPixel32(38, 38) >> 24, 0x80u) << "placed by the clip's matrix";
    EXPECT_EQ(replaced->getPixel32(41, 41), 0xFF000000u);
}

TEST_F(BlitShapeClipTest, ShapeFromAnObjectCapturesWhatItsParentDrawsThere)
{
    auto lone = std::make_shared<rt::Bitmap>(rt::BitmapData::create(5, 5, true, kRed));
    // The pixels are taken from the parent's drawing, so an object without a parent gives no
    // shape.
    EXPECT_EQ(BlitShape::getBlitShapeFromObject(*lone), nullptr);

    auto parent = std::make_shared<rt::Sprite>();
    auto below = std::make_shared<rt::Bitmap>(rt::BitmapData::create(40, 40, true, kBlue));
    // Added first, so it lies under `lone` and shows through once `lone` is hidden.
    parent->addChild(below);
    parent->addChild(lone);
    lone->setX(10);
    lone->setY(12);
    BlitShapePtr shape = BlitShape::getBlitShapeFromObject(*lone);
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->positionRenderPoint(), (rt::Point{10, 12}));
    EXPECT_EQ(shape->width(), 5);
    EXPECT_EQ(shape->pixels()->getPixel32(2, 2), kRed);
    lone->setVisible(false);
    shape->update();
    EXPECT_EQ(shape->pixels()->getPixel32(2, 2), kBlue) << "the parent's drawing, whatever is on top there";
}

TEST_F(BlitShapeClipTest, ClipOnAScreenPassesGesturesOnItsOpaquePixelsToItsListeners)
{
    auto screen = std::make_shared<blit::Screen>();
    // The clip covers 100 to 139 across and 200 to 239 down, with its transparent quarter at 100
    // to 119 and 200 to 219. So (105, 205) misses, (150, 250) is outside, and (130, 230) hits.
    auto clip = clipOfSheet(framesSheet(40, {kRed}), {100, 200});
    std::vector<std::string> heard;
    rt::Trackable owner;
    for (const char* type : {GestureEvent::TAP, GestureEvent::MOUSE_DOWN, GestureEvent::MOUSE_UP, GestureEvent::SLIDING_RIGHT})
        clip->addEventListener(type, rt::Listener(owner, type, [&](rt::Event& e) {
                                   EXPECT_NE(static_cast<GestureEvent&>(e).data, nullptr);
                                   heard.push_back(e.type());
                               }));

    tap(130, 230);  // before the clip is on a screen
    EXPECT_TRUE(heard.empty());

    // Setting the parent also enters the clip in the screen's list, and from then on it hears
    // gestures.
    clip->setParent(screen.get());
    EXPECT_EQ(clip->parent(), screen.get());
    EXPECT_EQ(screen->blitShapeClips().size(), 1u);
    tap(105, 205);  // the transparent corner
    tap(150, 250);  // beyond the clip
    EXPECT_TRUE(heard.empty());
    tap(130, 230);
    // A tap sends the press and then the tap, with no separate release event.
    EXPECT_EQ(heard, (std::vector<std::string>{GestureEvent::MOUSE_DOWN, GestureEvent::TAP}));
    heard.clear();
    // The drag ends at x = 330, far outside the clip, yet the slide and the release still reach it
    // because the press was on its opaque part.
    drag({130, 230}, {330, 230});  // what counts is where the press was
    // Stops the test when nothing was heard, since front() and back() need a non-empty list.
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front(), GestureEvent::MOUSE_DOWN);
    EXPECT_NE(std::find(heard.begin(), heard.end(), GestureEvent::SLIDING_RIGHT), heard.end());
    EXPECT_EQ(heard.back(), GestureEvent::MOUSE_UP);

    heard.clear();
    // Clearing the parent takes the clip off the screen's list too, so both ends of the link
    // change together.
    clip->setParent(nullptr);
    EXPECT_TRUE(screen->blitShapeClips().empty());
    tap(130, 230);
    EXPECT_TRUE(heard.empty()) << "a clip that left its screen takes no gesture";
}

TEST_F(BlitShapeClipTest, ScreenTakesAClipOnceAndIgnoresAnUnknownStatus)
{
    blit::Screen screen;
    auto clip = clipOfSheet(framesSheet(10, {kRed}), {});
    EXPECT_TRUE(screen.addBlitShapeClip(clip));
    EXPECT_FALSE(screen.addBlitShapeClip(clip));
    // Adding from the screen's side sets the clip's parent, the counterpart of setParent above.
    EXPECT_EQ(clip->parent(), &screen);

    auto canvas = rt::BitmapData::create(20, 20);
    screen.render(*canvas);
    EXPECT_EQ(canvas->getPixel32(9, 9), 0u) << "a new screen is not renderable";
    screen.setRenderableStatus(ScreenStatus::RENDERABLE);
    // An unknown status is ignored and the last valid one stays, so the render below still draws.
    screen.setRenderableStatus("sometimes");
    EXPECT_EQ(screen.renderableStatus(), ScreenStatus::RENDERABLE);
    screen.render(*canvas);
    EXPECT_EQ(canvas->getPixel32(9, 9), kRed);

    EXPECT_TRUE(screen.removeBlitShapeClip(clip));
    EXPECT_FALSE(screen.removeBlitShapeClip(clip));
    EXPECT_EQ(clip->parent(), nullptr);
}

TEST_F(BlitShapeClipTest, DestroyedScreenFreesItsClipsAndTheirShapes)
{
    auto screen = std::make_shared<blit::Screen>();
    auto clip = clipOfSheet(framesSheet(10, {kRed, kGreen}), {5, 5});
    screen->addBlitShapeClip(clip);
    // A copy of the list keeps the shapes alive after the clip empties its own, so their state can
    // still be read.
    const std::vector<BlitShapePtr> shapes = clip->group();

    // Destroying the screen works downward: the clip loses its parent, its frames and its
    // position, and the shapes' bitmaps are disposed.
    Destroy::doIt(*screen);
    EXPECT_EQ(clip->parent(), nullptr);
    EXPECT_TRUE(clip->group().empty());
    EXPECT_EQ(clip->positionRenderPoint(), (rt::Point{}));
    for (const auto& shape : shapes) {
        EXPECT_TRUE(shape->pixels()->disposed());
        EXPECT_EQ(shape->clipingRectangle(), (rt::Rect{}));
    }
    Destroy::doIt(*screen);  // twice does nothing more
}

}  // namespace
