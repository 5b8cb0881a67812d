/*
 * Checks Clip on a live stage: how it turns display objects into pixel buffers, plays them, shares
 * them between clips of one symbol, and answers touches. A touch goes from the fixture through the
 * global Gesture to the clip's callbacks, and reaches them only if the clip has an opaque,
 * uncovered pixel at that point. AppStage and Gesture are shared state, so they are set up after
 * the runtime's stage exists, and AppStage is released before that stage is torn down. The pool
 * tests reuse this setup and empty the static ClipPooler before it is undone.
 */
#include "display/BitmapDataAccess.h"
#include "harness/RuntimeFixture.h"

#include "toolkit/blittingAPI/display/Clip.h"
#include "toolkit/blittingAPI/display/clipPooler/ClipPooler.h"
#include "toolkit/gestureAPI/Gesture.h"
#include "toolkit/gestureAPI/events/GestureEvent.h"
#include "toolkit/system/AppStage.h"

#include "runtime/display/TextField.h"
#include "runtime/symbols/SymbolLibrary.h"

#include <cmath>
#include <optional>
#include <stdexcept>

namespace {

rt::BitmapDataPtr filled(int w, int h, std::uint32_t argb = 0xFFFF0000)
{
    return rt::BitmapData::create(w, h, true, argb);
}

class ClipTest : public RuntimeFixture {
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        appStage.emplace(stage());
        Gesture::init(stage(), stage().stageWidth(), stage().stageHeight());
        Gesture::activate();
    }
    void TearDown() override
    {
        appStage.reset();
        RuntimeFixture::TearDown();
    }
    // The position is set after the clip joins the display list, because setting it is what
    // refreshes the on-screen test that decides the bitmap's visibility.
    ClipPtr onStage(rt::BitmapDataPtr data, double x = 0, double y = 0)
    {
        auto clip = std::make_shared<Clip>(std::move(data), &stage());
        clip->addToDisplayList(stage());
        clip->setX(x);
        clip->setY(y);
        return clip;
    }
    // The key comes from the owner and the tag, so two calls with the same tag give callbacks that
    // count as the same one. The counter is held by reference and must outlive the taps.
    Clip::TouchCallback counter(const std::string& tag, int& count)
    {
        return Clip::TouchCallback(owner, tag, [&count](GestureData&) { ++count; });
    }
    rt::Trackable owner;
    // Optional so that TearDown can end its life before the base fixture's; a plain member would
    // outlast the stage it was given.
    std::optional<AppStage> appStage;
};

TEST_F(ClipTest, RenderSizes)
{
    auto tiny = std::make_shared<rt::Sprite>();
    auto sliver = std::make_shared<rt::Bitmap>(filled(4, 20));
    sliver->setScaleX(0.1);  // 0.4 px wide
    tiny->addChild(sliver);
    rt::Sprite parent;
    parent.addChild(std::make_shared<rt::Sprite>());
    parent.addChild(tiny);
    tiny->setScaleY(3);
    // 4 px at scale 0.1 is 0.4 px, which is raised to a width of 1 so that a valid buffer comes
    // back, here with an empty pixel.
    auto px = Clip::getBitmapData(*tiny);
    EXPECT_EQ(px->width(), 1);
    EXPECT_EQ(px->getPixel32(0, 0), 0u);
    EXPECT_EQ(parent.getChildIndex(*tiny), 1);  // put back at its index, with its scale
    EXPECT_DOUBLE_EQ(tiny->scaleY(), 3);

    auto wide = std::make_shared<rt::Sprite>();
    wide->addChild(std::make_shared<rt::Bitmap>(filled(1007, 10)));
    EXPECT_EQ(Clip::getBitmapData(*wide, 0.1)->width(), 100);  // 100.7 px, cut

    // The width is forced to 200, while -1 leaves the height to the scale: 10 * 0.1 = 1.
    auto stretched = Clip::getBitmapData(*wide, 0.1, 200, -1);
    EXPECT_EQ(stretched->width(), 200);
    EXPECT_EQ(stretched->height(), 1);

    // An empty sprite has no width to divide the wanted 50 by, so the size request is dropped and
    // a buffer 1 px wide comes back.
    EXPECT_EQ(Clip::getBitmapData(*std::make_shared<rt::Sprite>(), 1, 50, 50)->width(), 1);  // no NaN scale
}

TEST_F(ClipTest, RegistrationPointAndIndexRules)
{
    auto clip = onStage(filled(100, 100));
    clip->setRefPoint({50, 50});
    clip->setScaleX(2);
    clip->setX(300);
    // x() gives the place of the registration point, and the bitmap is shifted by that point times
    // the scale: 300 - 50 * 2 = 200.
    EXPECT_DOUBLE_EQ(clip->bmp()->x(), 200);
    EXPECT_DOUBLE_EQ(clip->x(), 300);

    rt::Sprite box;
    for (int i = 0; i < 5; ++i)
        box.addChild(std::make_shared<rt::Sprite>());
    auto a = std::make_shared<Clip>(filled(2, 2), &stage());
    // The box holds children 0 to 4, so 5 is the first free index and still valid.
    a->addToDisplayList(box, 5);
    EXPECT_EQ(a->displayListIndex(), 5);
    a->addToDisplayList(box, 0);
    EXPECT_EQ(a->displayListIndex(), 0);
    // -1 means on top. The clip is already one of the six children, so the top is index 5 and not
    // 6.
    a->addToDisplayList(box, -1);
    EXPECT_EQ(a->displayListIndex(), 5);
    a->setDisplayListIndex(9);  // ignored
    EXPECT_EQ(a->displayListIndex(), 5);
    a->removeFromDisplayList();
    EXPECT_EQ(a->displayListIndex(), -1);
}

TEST_F(ClipTest, OnScreenTestAtTheStageEdge)
{
    // The edge is inclusive: a clip whose top is exactly at the stage height still counts as
    // visible, and one pixel lower it is hidden.
    auto clip = onStage(filled(10, 10), 0, stage().stageHeight());
    EXPECT_TRUE(clip->bmp()->visible());
    clip->setY(stage().stageHeight() + 1);
    EXPECT_FALSE(clip->bmp()->visible());

    auto holder = std::make_shared<rt::Sprite>();
    auto offList = std::make_shared<Clip>(filled(10, 10), &stage());
    // Being in a display list isn't enough for onStage(); the holder itself has no parent yet.
    offList->addToDisplayList(*holder);
    EXPECT_FALSE(offList->onStage());
    stage().addChild(holder);
    EXPECT_FALSE(offList->bmp()->visible());  // until its position is set again
    offList->setX(0);
    EXPECT_TRUE(offList->bmp()->visible());
}

TEST_F(ClipTest, PlaybackStopsAtTheEndEvenWithRepeatedBuffers)
{
    auto shared = filled(2, 2);
    auto clip = std::make_shared<Clip>(&stage());
    // Frames 2 and 3 are the same buffer, so playback can't tell its position by comparing
    // buffers; it has to go by index or it would miss the end.
    clip->injectBitmapDatas({filled(2, 2), shared, shared, filled(2, 2)});
    std::vector<int> frames;
    clip->addEventListener("ClipEvent_enterFrame", rt::Listener(owner, "frames", [&](rt::Event&) {
        // Repeats in a row are dropped, so the list records the order of the frames and not the
        // number of events.
        if (frames.empty() || frames.back() != clip->currentFrame())
            frames.push_back(clip->currentFrame());
    }));
    clip->stopAtTheEnd();
    clip->play();
    step(1000);
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(clip->currentFrame(), 4);
}

TEST_F(ClipTest, FrameClampsAndSingleBufferPlayback)
{
    auto clip = std::make_shared<Clip>(&stage());
    clip->injectBitmapDatas({filled(1, 1), filled(1, 1), filled(1, 1)});
    // Frames count from 1, and requests outside the range are clamped: 0 gives 1, and 99 gives the
    // last of three.
    clip->stopAtFrame(0);
    EXPECT_EQ(clip->currentFrame(), 1);
    clip->stopAtFrame(99);
    EXPECT_EQ(clip->currentFrame(), 3);

    auto single = onStage(filled(4, 4));
    int events = 0;
    single->addEventListener("ClipEvent_enterFrame", rt::Listener(owner, "count", [&](rt::Event&) { ++events; }));
    // With one buffer there is nothing to advance, so play() sends no frame events at all.
    single->play();
    step(500);
    EXPECT_EQ(events, 0);
}

TEST_F(ClipTest, SymbolFramesAndForceRender)
{
    auto symbol = rt::SymbolLibrary::instance().create("TestFramesGraph");
    Clip clip(symbol, &stage());
    EXPECT_EQ(clip.totalFrames(), symbol->totalFrames());
    EXPECT_EQ(clip.currentFrame(), 1);
    // A clip built straight from a symbol has NaN for its offset, while getClipFromSymbol below
    // gives 0. NaN equals nothing, itself included, so it has to be tested with isnan.
    EXPECT_TRUE(std::isnan(clip.offsetX));

    Clip empty(&stage());
    empty.forceRender();  // no mc or spr: nothing happens

    auto edited = Clip::getClipFromSymbol(rt::SymbolLibrary::instance().create("WelcomeGraph"));
    EXPECT_EQ(edited->offsetX, 0);
    // A copy, because a redraw into the same buffer would otherwise change both sides of the
    // comparison.
    const auto before = edited->bmp()->bitmapData()->clone();
    edited->mc()->text("title_txt")->setText("CHANGED");
    edited->forceRender();
    bool differs = false;
    // Looks at every second pixel both ways, a quarter of them, and both loops end at the first
    // difference.
    for (int y = 0; y < before->height() && !differs; y += 2)
        for (int x = 0; x < before->width() && !differs; x += 2)
            differs = before->getPixel32(x, y) != edited->bmp()->bitmapData()->getPixel32(x, y);
    EXPECT_TRUE(differs);
}

TEST_F(ClipTest, ClipsOfOneSymbolAtOneScaleShareOneBufferUntilOneIsDrawnInto)
{
    // Returns the address of the pixel memory, so equality means one shared buffer and not merely
    // equal colours.
    const auto pixels = [](const Clip& clip) { return rt::detail::BitmapDataAccess::image(*clip.bitmapDatas().at(0)).constBits(); };
    auto& library = rt::SymbolLibrary::instance();
    Clip frames(library.create("TestFramesGraph"), &stage(), 2);
    Clip sameFrames(library.create("TestFramesGraph"), &stage(), 2);
    Clip otherScale(library.create("TestFramesGraph"), &stage(), 3);
    EXPECT_EQ(pixels(frames), pixels(sameFrames));
    EXPECT_NE(pixels(frames), pixels(otherScale));
    // Starts at 1 because pixels() has already compared the first frame.
    for (int n = 1; n < frames.totalFrames(); ++n)
        EXPECT_EQ(rt::detail::BitmapDataAccess::image(*frames.bitmapDatas()[n]).constBits(),
                  rt::detail::BitmapDataAccess::image(*sameFrames.bitmapDatas()[n]).constBits());

    auto edited = Clip::getClipFromSymbol(library.create("WelcomeGraph"));
    auto untouched = Clip::getClipFromSymbol(library.create("WelcomeGraph"));
    // Sharing must hold before the edit, or the different addresses afterwards would prove
    // nothing.
    ASSERT_EQ(pixels(*edited), pixels(*untouched));
    const auto before = untouched->bitmapDatas().at(0)->clone();
    edited->mc()->text("title_txt")->setText("CHANGED");
    // The redraw gives the edited clip pixels of its own instead of writing into the shared ones,
    // so the untouched clip keeps its picture.
    edited->forceRender();
    EXPECT_NE(pixels(*edited), pixels(*untouched));
    EXPECT_TRUE(untouched->bitmapDatas().at(0)->differingArea(*before).isEmpty());
    EXPECT_FALSE(edited->bitmapDatas().at(0)->differingArea(*before).isEmpty());

    // A clip destroyed leaves the pixels it shared to the others.
    const auto framesBefore = Clip(library.create("TestFramesGraph"), &stage(), 2).bitmapDatas().at(0)->clone();
    sameFrames.destroy();
    ASSERT_FALSE(frames.bitmapDatas().at(0)->disposed());
    EXPECT_TRUE(frames.bitmapDatas().at(0)->differingArea(*framesBefore).isEmpty());
}

// An untouched instance takes the art drawn for the first one; one changed before its
// clip, or any made after the first one's pixels were drawn into, is drawn as it is.
TEST_F(ClipTest, OnlyUntouchedSymbolsTakeTheArtOfTheFirstAndOnlyWhileItIsUnwritten)
{
    const auto pixels = [](const Clip& clip) { return rt::detail::BitmapDataAccess::image(*clip.bitmapDatas().at(0)).constBits(); };
    auto& library = rt::SymbolLibrary::instance();
    Clip first(library.create("WelcomeGraph"), &stage(), 2);
    // Cloned before the fillRect below writes into this very buffer, so it keeps the art as the
    // library made it.
    const auto libraryArt = first.bitmapDatas().at(0)->clone();
    Clip second(library.create("WelcomeGraph"), &stage(), 2);
    EXPECT_EQ(pixels(second), pixels(first));

    auto touched = library.create("WelcomeGraph");
    // Edited before its clip is built: the clip must draw the symbol's present text and not take
    // the art of the first instance.
    touched->text("title_txt")->setText("CHANGED");
    Clip changed(touched, &stage(), 2);
    EXPECT_FALSE(changed.bitmapDatas().at(0)->differingArea(*libraryArt).isEmpty());

    // Writes into the buffer directly, without going through the clip. The art must no longer be
    // handed out after this, or the next clip would show a red square.
    first.bitmapDatas().at(0)->fillRect({0, 0, 40, 40}, 0xFFFF0000);
    Clip afterTheWrite(library.create("WelcomeGraph"), &stage(), 2);
    EXPECT_TRUE(afterTheWrite.bitmapDatas().at(0)->differingArea(*libraryArt).isEmpty());

    // The same in a holder of its own: a clip drawn again after an edit leaves the art
    // of the next ones as the library made it.
    auto wrapped = Clip::getClipFromSymbol(library.create("WelcomeGraph"));
    const auto wrappedArt = wrapped->bitmapDatas().at(0)->clone();
    auto sameWrapped = Clip::getClipFromSymbol(library.create("WelcomeGraph"));
    EXPECT_EQ(pixels(*sameWrapped), pixels(*wrapped));
    wrapped->mc()->text("title_txt")->setText("CHANGED");
    wrapped->forceRender();
    auto afterTheEdit = Clip::getClipFromSymbol(library.create("WelcomeGraph"));
    EXPECT_TRUE(afterTheEdit->bitmapDatas().at(0)->differingArea(*wrappedArt).isEmpty());
    EXPECT_TRUE(sameWrapped->bitmapDatas().at(0)->differingArea(*wrappedArt).isEmpty());
}

TEST_F(ClipTest, UnsupportedSourceFailsInFrench)
{
    try {
        Clip(std::make_shared<rt::TextField>(), &stage());
        // Reached only if the constructor didn't throw.
        ADD_FAILURE() << "a text field made a clip";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Clip : la source doit être un symbole à une ou plusieurs images (MovieClip), "
                               "un objet Bitmap ou un BitmapData");
    }
}

TEST_F(ClipTest, DestroyDisposesTheCallersBufferAndIsIdempotent)
{
    auto data = filled(3, 3);
    auto clip = onStage(data);
    clip->destroy();
    clip->destroy();
    // A clip takes over the buffer it is given: destroying the clip disposes of it, so the caller
    // can't go on using it.
    EXPECT_TRUE(data->disposed());
    EXPECT_EQ(clip->displayListIndex(), -1);
}

TEST_F(ClipTest, TapHitsOnlyAnOpaqueUncoveredPixel)
{
    auto data = filled(100, 100);
    data->fillRect({0, 0, 10, 10}, 0);  // a transparent corner
    auto lower = onStage(data, 100, 100);
    int lowerTaps = 0, upperTaps = 0;
    lower->registerTouchType(counter("lower", lowerTaps), GestureEvent::TAP_AND_UP);

    tap(150, 150);
    EXPECT_EQ(lowerTaps, 1);
    // The clip is at (100, 100), so this is its pixel (5, 5), inside the cleared 10x10 corner.
    tap(105, 105);  // transparent pixel
    EXPECT_EQ(lowerTaps, 1);

    auto upper = onStage(filled(50, 50), 150, 150);
    upper->registerTouchType(counter("upper", upperTaps), GestureEvent::TAP_AND_UP);
    // This is pixel (60, 60) of the lower clip, which is opaque, so nothing but the upper clip
    // keeps the tap from it.
    tap(160, 160);
    EXPECT_EQ(lowerTaps, 1);  // covered
    EXPECT_EQ(upperTaps, 1);

    upper->bmp()->bitmapData()->dispose();  // a disposed bitmap above covers nothing
    tap(160, 160);
    EXPECT_EQ(lowerTaps, 2);
}

TEST_F(ClipTest, CoverWalkClimbsToTheStage)
{
    auto screen = std::make_shared<rt::Sprite>();
    stage().addChild(screen);
    auto clip = std::make_shared<Clip>(filled(100, 100), &stage());
    clip->addToDisplayList(*screen);
    clip->setX(0);
    int taps = 0;
    clip->registerTouchType(counter("row", taps), GestureEvent::TAP_AND_UP);
    // Alpha 0x99 is 60% opaque, and that is enough to cover. The bitmap is a sibling of the
    // container and not of the clip, so looking at the clip's own siblings wouldn't find it.
    auto dim = std::make_shared<rt::Bitmap>(filled(640, 1136, 0x99000000));
    stage().addChild(dim);  // above the screen's container
    tap(50, 50);
    EXPECT_EQ(taps, 0);
    stage().removeChild(*dim);
    auto label = std::make_shared<rt::TextField>();
    label->setWidth(80);
    label->setHeight(80);
    screen->addChild(label);  // covers its whole box, glyphs or not
    tap(50, 50);
    EXPECT_EQ(taps, 0);
    // Outside the 80x80 label but still within the 100x100 clip.
    tap(90, 90);
    EXPECT_EQ(taps, 1);
}

TEST_F(ClipTest, TargetNamesTheHitClipForLaterHandlers)
{
    auto clip = onStage(filled(50, 50));
    int taps = 0;
    clip->registerTouchType(counter("tap", taps), GestureEvent::TAP_AND_UP);
    const rt::Trackable* seen = nullptr;
    // Registered on Gesture after the clip's callback, so it runs later in the same tap and sees
    // the target the clip has set.
    Gesture::gesture()->registerTouchType(
        Gesture::TouchCallback(owner, "after", [&](GestureData& d) { seen = d.target; }), GestureEvent::TAP_AND_UP);
    tap(10, 10);
    EXPECT_EQ(seen, clip.get());
    // No clip is hit here, so the target is the Gesture itself and not the clip of the previous
    // tap.
    tap(300, 300);
    EXPECT_EQ(seen, Gesture::gesture());
}

TEST_F(ClipTest, RegistrationRules)
{
    auto clip = onStage(filled(10, 10));
    int n = 0;
    EXPECT_TRUE(clip->registerTouchType(counter("a", n), GestureEvent::TAP_AND_UP));
    // The second registration is refused, so the tap below counts once and not twice.
    EXPECT_FALSE(clip->registerTouchType(counter("a", n), GestureEvent::TAP_AND_UP));
    tap(5, 5);
    EXPECT_EQ(n, 1);
    // A newly built callback gives an equal key, so the caller needn't keep the original one in
    // order to unregister.
    EXPECT_TRUE(clip->unregisterTouchType(counter("a", n).key(), GestureEvent::TAP_AND_UP));
    EXPECT_FALSE(clip->unregisterTouchType(counter("a", n).key(), GestureEvent::TAP_AND_UP));
    EXPECT_FALSE(Gesture::gesture()->isRegistered(rt::CallbackKey{}, GestureEvent::TAP_AND_UP));
    // An unknown touch type throws, unlike a duplicate, which returns false.
    EXPECT_THROW(clip->registerTouchType(counter("b", n), "nope"), std::invalid_argument);
}

TEST_F(ClipTest, ButtonModeShowsPressedAndReleasedFrames)
{
    auto clip = std::make_shared<Clip>(&stage());
    clip->injectBitmapDatas({filled(20, 20), filled(20, 20, 0xFF00FF00)});
    clip->addToDisplayList(stage());
    clip->setX(0);
    clip->setButtonMode(true);
    int n = 0;
    clip->registerTouchType(counter("down", n), GestureEvent::MOUSE_DOWN);
    clip->registerTouchType(counter("up", n), GestureEvent::TAP_AND_UP);
    // In button mode frame 1 is the released state and frame 2 the pressed one; the clip switches
    // between them by itself.
    press(5, 5);
    EXPECT_EQ(clip->currentFrame(), 2);
    release(5, 5);
    EXPECT_EQ(clip->currentFrame(), 1);
}

class PoolTest : public ClipTest {
protected:
    // A pool of three places with a hole at index 1, so lookups can meet a null entry as well as
    // indexes out of range.
    struct TwoClips : ClipPooler {
        void makePool() override
        {
            pool().push_back(std::make_shared<Clip>(filled(2, 2), AppStage::stage()));
            pool().push_back(nullptr);
            pool().push_back(std::make_shared<Clip>(filled(2, 2), AppStage::stage()));
        }
    };
    void TearDown() override
    {
        // The pool is static and its clips were built on AppStage's stage, so it is emptied while
        // that stage still exists.
        ClipPooler::destroy();
        ClipTest::TearDown();
    }
};

TEST_F(PoolTest, LookupsGiveNothingOutsideThePool)
{
    EXPECT_EQ(ClipPooler::clip(0), nullptr);  // before the pool is built
    auto pooler = ClipPooler::create<TwoClips>();
    EXPECT_NE(ClipPooler::clip(0), nullptr);
    // Repeated lookups give the same object, not a new clip.
    EXPECT_EQ(ClipPooler::clip(0), ClipPooler::clip(0));
    EXPECT_EQ(ClipPooler::clip(1), nullptr);
    EXPECT_EQ(ClipPooler::clip(-1), nullptr);
    EXPECT_EQ(ClipPooler::clip(3), nullptr);
    ClipPooler::destroy();
    EXPECT_EQ(ClipPooler::clip(0), nullptr);
}

TEST_F(PoolTest, SetClipMapsTheOldPlace)
{
    auto pooler = ClipPooler::create<TwoClips>();
    auto old = ClipPooler::clip(0);
    old->addToDisplayList(stage());
    old->setX(40);
    old->setAlpha(0.5);
    auto fresh = std::make_shared<Clip>(filled(4, 4), &stage());
    // The new clip takes over the parent, position and alpha of the one it replaces, and the old
    // one leaves the display list.
    EXPECT_EQ(ClipPooler::setClip(0, fresh), fresh);
    EXPECT_EQ(fresh->displayListParent(), &stage());
    EXPECT_DOUBLE_EQ(fresh->x(), 40);
    EXPECT_DOUBLE_EQ(fresh->alpha(), 0.5);
    EXPECT_EQ(old->displayListIndex(), -1);

    // Replacing a clip by itself must not run the removal of the old one, which would dispose of
    // the buffer still in use.
    EXPECT_EQ(ClipPooler::setClip(0, fresh), fresh);  // to itself: kept, not destroyed
    EXPECT_FALSE(fresh->bmp()->bitmapData()->disposed());

    auto unmapped = std::make_shared<Clip>(filled(4, 4), &stage());
    // With false the clip enters the pool but isn't placed on the display list.
    ClipPooler::setClip(2, unmapped, false);
    EXPECT_EQ(unmapped->displayListIndex(), -1);
}

}  // namespace
