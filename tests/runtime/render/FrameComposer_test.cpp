// The window's retained frames against the stage composed whole, pixel for pixel.

#include "harness/RuntimeFixture.h"
#include "render/CleanCuts.h"
#include "render/FrameComposer.h"
#include "render/StageRenderer.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"
#include "runtime/input/NativeTextField.h"

#include <QImage>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kStageWidth = 360;
constexpr int kStageHeight = 640;
// The script's tween depends on this value: 0.1 seconds at 17 ms a frame is over in the sixth
// frame, at 102 ms. That gives the six steps that compose and the seventh that expects nothing, so
// another frame time needs another number of steps.
constexpr std::int64_t kFrameMs = 17;

// Stripes of changing colour, so that a part drawn in the wrong place shows.
rt::BitmapDataPtr stripes(int w, int h, std::uint32_t alpha, std::uint32_t seed)
{
    auto data = rt::BitmapData::create(w, h, true);
    // The mask keeps a carry out of the colour sum away from the alpha byte. With seed 1 and alpha
    // 0xFF the first stripe is 0xFF3F1D27 and the second, at y = 6, is 0xFF5D475D. When h is not a
    // multiple of 6 the last stripe reaches past the buffer: for h = 640 it starts at 636.
    for (int y = 0; y < h; y += 6)
        data->fillRect({0, static_cast<double>(y), static_cast<double>(w), 6}, (alpha << 24) | ((seed * 0x3F1D27u + y * 0x050709u) & 0xFFFFFF));
    return data;
}

rt::BitmapPtr bitmapAt(rt::BitmapDataPtr data, double x, double y, bool smoothing = true)
{
    auto bmp = std::make_shared<rt::Bitmap>(std::move(data), smoothing);
    bmp->setX(x);
    bmp->setY(y);
    return bmp;
}

constexpr const char* kDisc = R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="60">
  <circle cx="30" cy="30" r="24" fill="#3366CC" stroke="#FFCC00" stroke-width="5"/>
</svg>)";

// Pixels where two frames differ, and the first of them.
std::string difference(const QImage& retained, const QImage& whole)
{
    // Equal frames give an empty string, which is what callers compare with. Sizes are checked
    // first because the loops take their bounds from one image and read pixels from both.
    if (retained.size() != whole.size())
        return "sizes differ";
    // Rows are scanned from the top, so the place reported is the topmost differing pixel, and the
    // leftmost in its row. A result reads like "3 pixels differ, first at (10, 4)".
    int count = 0;
    std::string first;
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x)
            if (retained.pixel(x, y) != whole.pixel(x, y) && count++ == 0)
                first = " first at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return count == 0 ? std::string() : std::to_string(count) + " pixels differ," + first;
}

// Runs scripts of changes against one composer. Since the composer lives through a whole script, a
// part that one step leaves stale is still in the frame at the next comparison, unless something
// has redrawn it.
class RetainedFrames : public RuntimeFixture {
protected:
    explicit RetainedFrames(int width = kStageWidth, int height = kStageHeight) : RuntimeFixture(width, height) {}

    // What a step did is read from compose() and the meter: Nothing when compose() returns false,
    // Whole when wholeStageFrames went up, Part when it composed without raising that count.
    enum class Expect { Nothing, Part, Whole };
    // The steps of a script build on each other: each change is applied to the stage as the steps
    // before it left it, so moving or removing one can alter what later ones compose.
    struct Step {
        const char* name;
        std::function<void()> change;
        Expect composes;
        std::int64_t atMostPixels = 0;  // when not 0, the most the step may compose
    };

    // Applies each step, moves one frame, composes, and compares with the stage
    // composed whole; also checks that the step composed what it should, and no more
    // pixels than it may.
    void play(const std::vector<Step>& steps)
    {
        for (const Step& s : steps) {
            s.change();
            step(kFrameMs);
            // This has to be a copy taken before compose(), so that there is an earlier
            // wholeStageFrames to compare the new count with.
            const rt::FrameMeter before = composer.meter();
            const bool composed = composer.compose(stage());
            const rt::FrameMeter& after = composer.meter();
            const Expect got = !composed ? Expect::Nothing
                               : after.wholeStageFrames > before.wholeStageFrames ? Expect::Whole
                                                                                  : Expect::Part;
            // The enum is cast so that a failure prints numbers: 0 for Nothing, 1 for Part, 2 for
            // Whole.
            EXPECT_EQ(static_cast<int>(got), static_cast<int>(s.composes)) << s.name;
            if (s.atMostPixels > 0) {
                EXPECT_LE(after.lastComposedPixels, s.atMostPixels) << s.name;
            }
            // Compared even when compose() reported nothing to do, because a change that goes
            // unnoticed shows up exactly there, as a retained frame that no longer matches the
            // stage.
            EXPECT_EQ(difference(composer.frame(), rt::detail::renderStageImage(stage())), "") << s.name;
        }
    }

    rt::detail::FrameComposer composer;
};

TEST_F(RetainedFrames, MatchTheWholeStageOverAScriptOfChanges)
{
    stage().setColor(0x204060);
    // Opaque and as large as the stage, so it hides the stage's colour. Once the script makes it
    // translucent or takes it away, the colour shows, and those steps expect a whole composition.
    auto background = bitmapAt(stripes(kStageWidth, kStageHeight, 0xFF, 1), 0, 0);
    auto clip = bitmapAt(stripes(120, 80, 0xC0, 2), 40, 60);
    auto panel = std::make_shared<rt::Sprite>();
    panel->setX(30);
    panel->setY(250);
    auto tile = bitmapAt(stripes(90, 70, 0xFF, 3), 10, 10);
    auto disc = std::make_shared<rt::Shape>(rt::VectorArt::fromSvg(kDisc));
    disc->setX(140);
    auto label = std::make_shared<rt::TextField>();
    label->setText("Retained");
    label->setX(20);
    label->setY(100);
    label->setWidth(200);
    label->setHeight(40);
    panel->addChild(tile);
    panel->addChild(disc);
    panel->addChild(label);

    auto masked = bitmapAt(stripes(100, 100, 0xFF, 4), 220, 420);
    // The mask is 40 by 40 pixels at (240, 440), inside the 100 by 100 bitmap at (220, 420), so
    // moving the mask changes which part of the bitmap is visible while the bitmap itself stays
    // put.
    auto mask = bitmapAt(rt::BitmapData::create(40, 40, true, 0xFFFFFFFF), 240, 440);
    masked->setMask(mask);
    auto filtered = bitmapAt(stripes(80, 60, 0xE0, 5), 250, 40);
    filtered->setFilters({rt::ColorMatrix::greyscale()});

    auto first = bitmapAt(stripes(50, 50, 0xFF, 6), 0, 0);
    auto second = bitmapAt(stripes(50, 50, 0xFF, 7), 0, 0);
    auto timeline = std::make_shared<const rt::MovieClip::Timeline>(rt::MovieClip::Timeline{
        {{0, rt::Matrix::translation(0, 0)}, {1, rt::Matrix::translation(30, 10)}},
        {{1, rt::Matrix::translation(60, 20)}}});
    auto movie = std::make_shared<rt::MovieClip>("Blinker", std::vector<rt::DisplayObjectPtr>{first, second}, timeline);
    movie->setX(40);
    movie->setY(520);

    // A mask away from the display list, and one that moves with a container while
    // the object it masks stays.
    auto looseMask = std::make_shared<rt::Sprite>();
    auto loosePart = bitmapAt(rt::BitmapData::create(30, 30, true, 0xFFFFFFFF), 90, 530);
    looseMask->addChild(loosePart);
    auto holder = std::make_shared<rt::Sprite>();
    // The mask begins at x = 230. When the script sets its container to x = 15 it lands at 245 on
    // the stage, though neither the mask's own position nor the masked bitmap has changed.
    auto heldMask = bitmapAt(rt::BitmapData::create(50, 30, true, 0xFFFFFFFF), 230, 300);
    holder->addChild(heldMask);
    auto heldMasked = bitmapAt(stripes(90, 90, 0xFF, 10), 220, 280);
    heldMasked->setMask(heldMask);

    // Buffers drawn into while shown: scaled up, and shown twice.
    auto zoomed = bitmapAt(stripes(20, 10, 0xFF, 25), 280, 600);
    zoomed->setScaleX(3);
    zoomed->setScaleY(3);
    // One buffer stands behind both bitmaps, so a fill at (5, 5) shows at (15, 205) and at (315,
    // 205). The script allows 2 * 14 * 14 = 392 pixels for it. A single rectangle around both 4 by
    // 4 spots would take 304 * 4 = 1216, so they have to be composed as separate areas.
    auto shared = stripes(30, 30, 0xFF, 26);
    auto twin = bitmapAt(shared, 10, 200);
    auto otherTwin = bitmapAt(shared, 310, 200);
    // Two buffers of one pixel buffer, copied for the one drawn into.
    auto alike = stripes(30, 30, 0xC0, 29);
    auto alikeLeft = bitmapAt(alike, 60, 600);
    auto alikeRight = bitmapAt(alike->clone(), 100, 600);

    rt::NativeTextField entry;
    entry.setViewPort({20, 180, 200, 36});
    entry.setFontSize(18);
    entry.setColor(0xFFFFFF);

    // The changes capture the objects above by reference, which holds because play() runs them all
    // before it returns.
    play({
        {"first frame", [&] {
             // The order of this list is the drawing order. looseMask is left out on purpose of
             // its role: it masks movie later without ever being a child of the stage.
             for (const auto& object :
                  std::vector<rt::DisplayObjectPtr>{background, clip, panel, mask, masked, filtered, movie, holder, heldMasked,
                                                    zoomed, twin, otherTwin, alikeLeft, alikeRight})
                 stage().addChild(object);
             entry.assignToStage(true);
         }, Expect::Whole},
        {"nothing changed", [] {}, Expect::Nothing},
        {"the same values again", [&] {
             // These are the values the objects already have, so the setters may run without
             // causing any composition.
             clip->setX(40);
             label->setText("Retained");
             panel->setAlpha(1);
         }, Expect::Nothing},
        {"move by a fraction", [&] { clip->setX(47.3), clip->setY(63.6); }, Expect::Part},
        {"alpha", [&] { clip->setAlpha(0.4); }, Expect::Part},
        {"rotate and scale in a container", [&] { tile->setRotation(30), disc->setScaleX(1.5); }, Expect::Part},
        {"hide a container", [&] { panel->setVisible(false); }, Expect::Part},
        {"show it again, moved", [&] { panel->setVisible(true), panel->setY(260); }, Expect::Part},
        {"text change", [&] { label->setText("Changed text"); }, Expect::Part},
        {"add a child", [&] { panel->addChild(bitmapAt(stripes(40, 40, 0x80, 8), 200, 20)); }, Expect::Part},
        {"remove a child", [&] { panel->removeChild(*disc); }, Expect::Part},
        {"change the drawing order", [&] { stage().setChildIndex(*clip, stage().numChildren() - 1); }, Expect::Part},
        {"move the mask", [&] { mask->setX(270), mask->setY(470); }, Expect::Part},
        {"mask with another object", [&] { masked->setMask(filtered); }, Expect::Part},
        {"mask off", [&] { masked->setMask(nullptr); }, Expect::Part},
        {"filter off", [&] { filtered->setFilters({}); }, Expect::Part},
        {"mask away from the list", [&] { movie->setMask(looseMask); }, Expect::Part},
        {"a part of that mask moves", [&] { loosePart->setX(105); }, Expect::Part},
        {"it moves again", [&] { loosePart->setY(545.5); }, Expect::Part},
        {"a mask moves with its container", [&] { holder->setX(15); }, Expect::Whole},
        {"nested alpha", [&] { panel->setAlpha(0.6); }, Expect::Part},
        {"auto-sized text", [&] { label->setAutoSize(rt::TextAutoSize::Center); }, Expect::Part},
        {"changed away from the stage, then put back", [&] {
             // An earlier step removed disc from the panel, so these two changes happen while it
             // is off the stage. They must still count when addChild() brings it back.
             disc->setX(10);
             disc->setRotation(45);
             panel->addChild(disc);
         }, Expect::Part},
        {"draw into a shown buffer", [&] { tile->bitmapData()->fillRect({0, 0, 30, 30}, 0xFFFF0000); }, Expect::Part},
        {"swap a shown buffer", [&] { clip->setBitmapData(stripes(120, 80, 0xFF, 9)); }, Expect::Part},
        {"movie clip frame", [&] { movie->gotoAndStop(2); }, Expect::Part},
        {"type into the native field", [&] {
             // The field needs the focus first, because typeText() goes through the runtime and
             // names no field.
             entry.focus();
             runtime().typeText("abc");
         }, Expect::Part},
        {"native field font", [&] { entry.setFontSize(24); }, Expect::Part},
        {"native field moves", [&] { entry.setViewPort({40, 200, 180, 40}); }, Expect::Part},
        {"native field loses the focus", [&] { stage().removeChild(*filtered), runtime().pointerDown(300, 600); }, Expect::Part},
        {"native field hidden", [&] { entry.setVisible(false); }, Expect::Part},
        {"tween starts", [&] { runtime().juggler().tween(*clip, 0.1, {{"x", 200}, {"alpha", 1}}); }, Expect::Part},
        {"tween step", [] {}, Expect::Part},
        {"tween step", [] {}, Expect::Part},
        {"tween step", [] {}, Expect::Part},
        {"tween step", [] {}, Expect::Part},
        {"tween step", [] {}, Expect::Part},
        {"tween over", [] {}, Expect::Nothing},
        {"fill a little of the whole-stage background", [&] {
             // The fill changes 400 pixels and the limit is 900, which leaves 5 pixels of margin
             // on each side. Redrawing the whole background would take 230400.
             background->bitmapData()->fillRect({100, 100, 20, 20}, 0xFF00FF00);
         }, Expect::Part, 30 * 30},
        {"blend a bitmap into the background off the pixel grid", [&] {
             // At x = 150.5 a width of 40 touches 41 columns, and at y = 400.25 a height of 30
             // touches 31 rows. The changed area must be rounded outwards, and the limit of 50 *
             // 40 leaves room for that.
             background->bitmapData()->draw(rt::Bitmap(stripes(40, 30, 0x80, 27)), rt::Matrix::translation(150.5, 400.25));
         }, Expect::Part, 50 * 40},
        {"copy pixels into the background", [&] {
             background->bitmapData()->copyPixels(*stripes(30, 30, 0xFF, 28), {0, 0, 30, 30}, {320, 20});
         }, Expect::Part, 40 * 40},
        {"a pixel of a buffer shown three times larger", [&] { zoomed->bitmapData()->setPixel32(10, 5, 0xFFFFFFFF); }, Expect::Part},
        {"a buffer shown twice", [&] { shared->fillRect({5, 5, 4, 4}, 0xFF0000FF); }, Expect::Part, 2 * 14 * 14},
        {"a part of one of two buffers sharing pixels", [&] {
             // Only the right bitmap may change, although both buffers have shared their pixels
             // until this write. The fill is 4 by 4 and the limit 196, so redrawing either 30 by
             // 30 bitmap in full, 900 pixels, would fail.
             alikeRight->bitmapData()->fillRect({5, 5, 4, 4}, 0xFF00FF00);
         }, Expect::Part, 14 * 14},
        {"a pixel of the other", [&] { alikeLeft->bitmapData()->setPixel32(20, 20, 0xFFFFFFFF); }, Expect::Part, 11 * 11},
        {"draw into a mask's buffer", [&] { heldMask->bitmapData()->fillRect({0, 0, 20, 10}, 0); }, Expect::Part},
        {"draw into the background and move a clip in the same frame", [&] {
             // Two kinds of change meet in one frame, pixels drawn into a buffer and an object
             // that moves, and neither may make the composer lose the other.
             background->bitmapData()->fillRect({10, 600, 10, 10}, 0xFFFFFF00);
             clip->setY(12);
         }, Expect::Part},
        {"background translucent", [&] { background->setAlpha(0.5); }, Expect::Whole},
        {"stage colour", [&] { stage().setColor(0x603020); }, Expect::Whole},
        {"background away", [&] { stage().removeChild(*background); }, Expect::Whole},
        {"far apart changes", [&] {
             // One change lies near the top of the stage and the other near the bottom, and
             // together they must still count as a part.
             clip->setY(10);
             movie->setY(560);
         }, Expect::Part},
        {"whole container moves", [&] { panel->setX(-40); }, Expect::Part},
    });
}

// The whole composition leaves out what an opaque bitmap hides, the stage's colour
// included; drawing everything into a buffer of that colour does not.
TEST_F(RetainedFrames, WholeStageUnderAnOpaqueBitmapLooksAsIfAllWereDrawn)
{
    struct Top {
        const char* name;
        std::uint32_t alpha;  // of the top bitmap's pixels
        rt::Point at;
        bool snapping;
    };
    // Snapping takes (-0.4, 0.3) to (0, 0), so the second row covers the stage fully. At x = 0.5
    // without snapping the left column is only half covered, and at y = 1 the top row is bare;
    // what lies below has to be drawn there.
    const Top tops[] = {
        {"opaque, on whole pixels", 0xFF, {0, 0}, true},
        {"opaque, snapped from a fraction", 0xFF, {-0.4, 0.3}, true},
        {"opaque, between pixels", 0xFF, {0.5, 0}, false},
        {"opaque, not reaching an edge", 0xFF, {0, 1}, true},
        {"translucent", 0xF0, {0, 0}, true},
    };
    stage().setColor(0xFF0000);
    stage().addChild(bitmapAt(stripes(200, 200, 0xFF, 20), 50, 50));
    for (const Top& t : tops) {
        auto top = bitmapAt(stripes(kStageWidth, kStageHeight, t.alpha, 21), t.at.x, t.at.y);
        top->setPixelSnapping(t.snapping);
        // Translucent, so its own pixels also come out wrong if anything that shows through it was
        // left out.
        auto above = bitmapAt(stripes(60, 60, 0x90, 22), 100, 300);
        stage().addChild(top);
        stage().addChild(above);
        auto drawn = rt::BitmapData::create(kStageWidth, kStageHeight, false, stage().color());
        drawn->draw(stage());
        const auto composed = runtime().renderStage();
        int differing = 0;
        for (int y = 0; y < kStageHeight; ++y)
            for (int x = 0; x < kStageWidth; ++x)
                differing += composed->getPixel32(x, y) != drawn->getPixel32(x, y);
        EXPECT_EQ(differing, 0) << t.name;
        // Both bitmaps must go before the next row, or an opaque top from this one would stay
        // underneath and hide the red and the stripes that the next row depends on.
        stage().removeChild(*top);
        stage().removeChild(*above);
    }
}

// A cover's opacity is looked at again where its pixels change: once it holds
// translucent pixels, what lies under them shows through them, and once they are
// opaque again it covers again.
TEST_F(RetainedFrames, ACoverThatGainsTranslucentPixelsShowsWhatLiesUnderThem)
{
    struct Change {
        const char* name;
        std::function<void(rt::BitmapData&)> make;
    };
    const Change changes[] = {
        {"a translucent fill", [](rt::BitmapData& d) { d.fillRect({60, 60, 30, 30}, 0x40FFFFFF); }},
        {"a copy from a transparent buffer",
         [](rt::BitmapData& d) { d.copyPixels(*rt::BitmapData::create(40, 40, true, 0), {0, 0, 40, 40}, {150, 120}); }},
        {"one transparent pixel", [](rt::BitmapData& d) { d.setPixel32(100, 100, 0); }},
        {"two far apart", [](rt::BitmapData& d) {
             // Both fills lie outside the bitmap under the cover, which spans 50 to 250 on each
             // axis, so the stage's colour is what lies beneath them.
             d.fillRect({0, 0, 10, 10}, 0x80000000);
             d.fillRect({300, 600, 10, 10}, 0x80000000);
         }},
    };
    stage().setColor(0xFF0000);
    stage().addChild(bitmapAt(stripes(200, 200, 0xFF, 20), 50, 50));
    const auto painted = stripes(kStageWidth, kStageHeight, 0xFF, 21);
    auto cover = bitmapAt(rt::BitmapData::create(kStageWidth, kStageHeight, false), 0, 0);
    cover->bitmapData()->copyPixels(*painted, painted->rect(), {0, 0});
    stage().addChild(cover);
    // Builds its reference afresh on every call by drawing the stage into a buffer of the stage's
    // colour, so it owes nothing to what the composer has retained.
    const auto differenceFromDrawn = [&] {
        auto drawn = rt::BitmapData::create(kStageWidth, kStageHeight, false, stage().color());
        drawn->draw(stage());
        const QImage& frame = composer.frame();
        int differing = 0;
        // The frame's pixels are premultiplied by alpha, so they are converted back before they
        // are compared with getPixel32().
        for (int y = 0; y < kStageHeight; ++y)
            for (int x = 0; x < kStageWidth; ++x)
                differing += qUnpremultiply(frame.pixel(x, y)) != drawn->getPixel32(x, y);
        return differing;
    };
    // This fills the retained frame before any change. Without it the first row would test a first
    // composition instead of an update.
    composer.compose(stage());
    for (const Change& c : changes) {
        c.make(*cover->bitmapData());
        step(kFrameMs);
        composer.compose(stage());
        EXPECT_EQ(differenceFromDrawn(), 0) << c.name;
        // Painting the cover over again tests the way back and also gives the next row an
        // unchanged cover to start from.
        cover->bitmapData()->copyPixels(*painted, painted->rect(), {0, 0});
        step(kFrameMs);
        composer.compose(stage());
        EXPECT_EQ(differenceFromDrawn(), 0) << c.name << ", painted over again";
    }
}

// Large areas of whole-pixel bitmaps are composed in bands, on several threads.
class BandedFrames : public RetainedFrames {
protected:
    // Four times the pixels of the default stage, 921600 against 230400.
    BandedFrames() : RetainedFrames(720, 1280) {}
};

TEST_F(BandedFrames, MatchTheWholeStageWhenChangesRedrawLargeAreas)
{
    // It spans y = 600 to 1300, so it runs past the bottom edge and leaves the upper 600 rows
    // uncovered.
    auto lower = bitmapAt(stripes(720, 700, 0xFF, 11), 0, 600);  // an opaque cover for some bands only
    auto sheet = bitmapAt(stripes(700, 1000, 0xA0, 12), 10, 100);
    auto faded = bitmapAt(stripes(500, 900, 0xFF, 13), 100, 200);
    faded->setAlpha(0.6);
    auto group = std::make_shared<rt::Sprite>();
    group->addChild(bitmapAt(stripes(300, 300, 0xD0, 14), 0, 0));
    group->addChild(bitmapAt(stripes(300, 300, 0xFF, 15), 150, 150));
    // Starts without a buffer; the script gives it one, a clone of the sheet's, just before it
    // goes on the stage.
    auto sheetTwin = bitmapAt(nullptr, 10, 180);

    // By the time the wide band is drawn, lower stands at y = 300, so the fill lands on stage rows
    // 400 to 799. It changes 288000 pixels against a limit of 293944.
    play({
        {"first frame", [&] {
             for (const auto& object : std::vector<rt::DisplayObjectPtr>{lower, sheet, faded, group})
                 stage().addChild(object);
         }, Expect::Whole},
        {"a sheet moves", [&] { sheet->setX(13.4), sheet->setY(90); }, Expect::Whole},
        {"fading, a large part", [&] { faded->setAlpha(0.3); }, Expect::Part},
        {"stage colour", [&] { stage().setColor(0x112233); }, Expect::Whole},
        {"the cover goes up", [&] { lower->setY(300); }, Expect::Whole},
        {"a group moves, a large part", [&] { group->setX(200), group->setY(100.5); }, Expect::Part},
        {"a wide band drawn into the lower sheet", [&] { lower->bitmapData()->fillRect({0, 100, 720, 400}, 0xFF123456); },
         Expect::Part, 724 * 406},
        {"a few pixels of it", [&] { lower->bitmapData()->fillRect({30, 10, 5, 5}, 0xFF654321); }, Expect::Part, 15 * 15},
        {"a sheet shown over its own clone", [&] {
             sheetTwin->setBitmapData(sheet->bitmapData()->clone());
             stage().addChild(sheetTwin);
         }, Expect::Whole},
        {"a band of the clone drawn into", [&] { sheetTwin->bitmapData()->fillRect({0, 200, 700, 300}, 0xFF0000FF); },
         Expect::Part, 708 * 308},
    });
    // Asked about the final state, where sheet stands at x = 13.4 and group at y = 100.5:
    // fractional positions like these must not make the answer false.
    EXPECT_TRUE(rt::detail::cutsCleanlyThroughout(stage(), {0, 0, 720, 1280}));
}

}  // namespace
