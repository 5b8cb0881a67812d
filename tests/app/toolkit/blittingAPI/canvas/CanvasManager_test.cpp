/*
 * Drives CanvasManager through its static entry points on the fixture's stage and checks the
 * pixels it gives back. The usual path is init, then setVisible(true), which makes the canvas,
 * then addScreen and renderFrame or the render loop, with getPrintScreen reading the result. The
 * manager is a single instance shared by the whole process, so the fixture disposes of it after a
 * test and the next one starts uninitialised. Expected pictures are composed separately from plain
 * display objects or given as single ARGB pixels.
 */
#include "app/toolkit/blittingAPI/BlitSheets.h"

#include "harness/RuntimeFixture.h"

#include "toolkit/blittingAPI/canvas/CanvasManager.h"
#include "toolkit/blittingAPI/screen/Screen.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/DisplayObjectContainer.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class CanvasManagerTest : public RuntimeFixture {
protected:
    void TearDown() override
    {
        // Goes before the base teardown, because init handed the manager that fixture's stage. The
        // "before init" checks also rely on no instance being left over.
        SingleInstance<CanvasManager>::dispose();
        RuntimeFixture::TearDown();
    }

    // A renderable screen holding a clip of two frames at each place.
    blit::ScreenPtr screenOf(std::uint32_t first, std::uint32_t second, std::initializer_list<rt::Point> places)
    {
        auto screen = std::make_shared<blit::Screen>();
        for (rt::Point place : places)
            screen->addBlitShapeClip(clipOfSheet(framesSheet(40, {first, second}), place));
        screen->setRenderableStatus(ScreenStatus::RENDERABLE);
        return screen;
    }

    // Init alone leaves getPrintScreen null; the canvas comes with setVisible(true), so
    // renderFrame can be called straight after this. The reference holds until TearDown.
    CanvasManager& shownManager(bool transparent = false, std::uint32_t background = 0)
    {
        CanvasManager::init(stage(), transparent, background);
        CanvasManager& manager = *CanvasManager::canvasManager();
        manager.setVisible(true);
        return manager;
    }
};

TEST_F(CanvasManagerTest, TwoScreensDrawTheirFramesAsTheRuntimeComposesThem)
{
    CanvasManager& manager = shownManager();
    const std::uint32_t halfCyan = 0x8000FFFF, red = 0xFFFF0000, green = 0xFF00FF00, halfBlue = 0x800000FF;
    CanvasManager::addScreen(screenOf(red, green, {{10, 10}, {200, 300}}));
    // On a 480x800 canvas the clip at (460, 780) keeps 20x20 of its 40x40 pixels, and the one at
    // (30, 20) overlaps the red clip from (30, 20) to (50, 50).
    CanvasManager::addScreen(screenOf(halfCyan, halfBlue, {{30, 20}, {460, 780}}));  // over the first, and cut at the edge

    // The same picture as display objects: frame n of every clip, the later screen above.
    auto composeFrame = [](int frame) {
        auto scene = std::make_shared<rt::Sprite>();
        const auto addFrames = [&](std::uint32_t first, std::uint32_t second, std::initializer_list<rt::Point> places) {
            for (rt::Point place : places) {
                auto sheet = framesSheet(40, {first, second});
                auto picture = rt::BitmapData::create(40, 40);
                // Frames lie side by side in the sheet: frame 1 is read from x = 40 to 80.
                picture->copyPixels(*sheet, {frame * 40.0, 0, 40, 40}, {0, 0});
                auto bitmap = std::make_shared<rt::Bitmap>(picture);
                bitmap->setX(place.x);
                bitmap->setY(place.y);
                scene->addChild(bitmap);
            }
        };
        addFrames(0xFFFF0000, 0xFF00FF00, {{10, 10}, {200, 300}});
        addFrames(0x8000FFFF, 0x800000FF, {{30, 20}, {460, 780}});
        return scene;
    };
    // Made once, outside the loop, since the canvas isn't cleared between frames. At (60, 30)
    // frame 1 leaves half cyan over black, about 008080, and frame 2 puts half blue over that,
    // about 0040BF; a fresh reference would show 000080.
    auto reference = rt::BitmapData::create(480, 800, false, 0);
    for (int frame = 0; frame < 2; ++frame) {
        manager.renderFrame();
        reference->draw(*composeFrame(frame));  // opaque mode: each frame over the last
        rt::BitmapDataPtr printed = CanvasManager::getPrintScreen();
        ASSERT_NE(printed, nullptr);
        EXPECT_TRUE(printed->differingArea(*reference).isEmpty())
            << "frame " << frame + 1 << " differs at " << printed->differingArea(*reference).x << ","
            << printed->differingArea(*reference).y;
    }
    EXPECT_EQ(manager.renderedBitmap()->parent(), &stage());
}

TEST_F(CanvasManagerTest, ScreenAddedTwiceIsDrawnOnceAboveTheOthers)
{
    shownManager(true, 0xFF000000);
    auto lower = screenOf(0xFFFF0000, 0xFFFF0000, {{0, 0}});
    auto upper = screenOf(0xFF00FF00, 0xFF00FF00, {{0, 0}});
    CanvasManager::addScreen(lower);
    CanvasManager::addScreen(upper);
    // Adding a screen again succeeds but moves it to the end of the list, so the size stays 2 and
    // lower is now drawn last.
    EXPECT_TRUE(CanvasManager::addScreen(lower));
    ASSERT_EQ(CanvasManager::canvasManager()->screens().size(), 2u);
    EXPECT_EQ(CanvasManager::canvasManager()->screens().back(), lower);

    CanvasManager::canvasManager()->renderFrame();
    rt::BitmapDataPtr printed = CanvasManager::getPrintScreen();
    EXPECT_EQ(printed->getPixel32(30, 30), 0xFFFF0000u);
    // Transparent mode: the background is laid before each screen, so only the last shows.
    upper->addBlitShapeClip(clipOfSheet(framesSheet(40, {0xFF0000FF}), {100, 100}));
    CanvasManager::canvasManager()->renderFrame();
    // The point is inside upper's new clip, which spans 100 to 140. Upper is drawn first, then
    // lower's background covers it in black.
    EXPECT_EQ(CanvasManager::getPrintScreen()->getPixel32(130, 130), 0xFF000000u);

    EXPECT_TRUE(CanvasManager::removeScreen(*lower));
    EXPECT_FALSE(CanvasManager::removeScreen(*lower));
}

TEST_F(CanvasManagerTest, RenderLoopDrawsOnlyOnceTheCanvasExistsAndUntilStopped)
{
    EXPECT_EQ(CanvasManager::getPrintScreen(), nullptr) << "before init";
    CanvasManager::startRendering();  // before init: refused, not a crash
    CanvasManager::init(stage());
    CanvasManager& manager = *CanvasManager::canvasManager();
    CanvasManager::addScreen(screenOf(0xFFFF0000, 0xFF00FF00, {{0, 0}}));
    CanvasManager::startRendering();
    step(100);  // frames run with no canvas yet
    EXPECT_EQ(CanvasManager::getPrintScreen(), nullptr);
    EXPECT_EQ(manager.renderedBitmap(), nullptr);

    manager.setVisible(true);
    step(100);
    const std::uint32_t drawn = CanvasManager::getPrintScreen()->getPixel32(30, 30);
    // Either frame will do: the test doesn't fix how many draws fall within the step.
    EXPECT_TRUE(drawn == 0xFFFF0000u || drawn == 0xFF00FF00u) << std::hex << drawn;

    manager.stopRendering();
    const rt::BitmapDataPtr before = CanvasManager::getPrintScreen();
    step(100);
    EXPECT_TRUE(CanvasManager::getPrintScreen()->differingArea(*before).isEmpty()) << "drawn after stopRendering";
    manager.setVisible(false);
    // Hiding takes the bitmap off the stage but keeps it, so it can still be asked for its parent.
    EXPECT_EQ(manager.renderedBitmap()->parent(), nullptr);
    EXPECT_THROW(CanvasManager(), std::logic_error);
}

TEST_F(CanvasManagerTest, ScreenGeometryKeepsTheSizeOfItsFirstUse)
{
    CanvasManager::init(stage(), true, 0xFF123456);
    CanvasManager::init(stage(), false, 0);  // keeps the first call's mode and colour
    CanvasManager& manager = *CanvasManager::canvasManager();
    EXPECT_EQ(manager.screenWidth(), 480);  // a desktop is no phone
    EXPECT_EQ(manager.screenHeight(), 800);
    EXPECT_EQ(manager.screenDPI(), 96);
    EXPECT_EQ(manager.wholeScreen(), (rt::Rect{0, 0, 480, 800}));
    EXPECT_EQ(manager.centerPoint(), (rt::Point{240, 400}));
    EXPECT_EQ(manager.perpsectiveProjection().projectionCenter, (rt::Point{240, 400}));

    // The geometry was read above, before these setters, and that first read fixed it: the centre
    // stays (240, 400) and doesn't become (540, 960).
    manager.setScreenWidth(1080);
    manager.setScreenHeight(1920);
    EXPECT_EQ(manager.wholeScreen(), (rt::Rect{0, 0, 480, 800}));
    EXPECT_EQ(manager.centerPoint(), (rt::Point{240, 400}));
    EXPECT_EQ(manager.perpsectiveProjection().projectionCenter, (rt::Point{240, 400}));
    // The canvas is made here, after the setters, so it is 1080 wide although wholeScreen still
    // says 480. Its colour comes from the first init.
    manager.setVisible(true);
    EXPECT_EQ(manager.canvas()->width(), 1080) << "the canvas takes the size of the moment it is made";
    EXPECT_EQ(manager.canvas()->getPixel32(0, 0), 0xFF123456u);
}

}  // namespace
