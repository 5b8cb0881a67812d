/*
 * Checks the pixel buffer by writing to it, copying, drawing, cloning or disposing it, and then
 * reading single pixels back as ARGB. Buffers come from a factory that returns null for a refused
 * size. Several tests go through display objects as well, since a bitmap shows a buffer it shares
 * with others and must follow that buffer's changes and its disposal.
 */
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObjectContainer.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

TEST(BitmapData, RefusesSizesOutsideTheLimits)
{
    EXPECT_EQ(rt::BitmapData::create(0, 10), nullptr);
    EXPECT_EQ(rt::BitmapData::create(10, -1), nullptr);
    EXPECT_EQ(rt::BitmapData::create(rt::BitmapData::kMaxSide + 1, 1), nullptr);
    EXPECT_EQ(rt::BitmapData::create(5000, 5000), nullptr);  // over the pixel count
    EXPECT_NE(rt::BitmapData::create(1, 1), nullptr);
}

TEST(BitmapData, PixelsAreUnpremultipliedArgb)
{
    auto data = rt::BitmapData::create(2, 2);
    // A buffer made without a fill colour starts fully transparent, which later tests rely on when
    // they read 0 as "nothing drawn here".
    EXPECT_EQ(data->getPixel32(0, 0), 0u);
    data->setPixel32(1, 1, 0x80FF0000);
    const auto px = data->getPixel32(1, 1);
    EXPECT_EQ(px >> 24, 0x80u);
    // Alpha must come back exactly, while the colour may be off by 2 through rounding at half
    // alpha.
    EXPECT_NEAR(static_cast<int>((px >> 16) & 0xFF), 0xFF, 2);

    // With transparency off, the fill's missing alpha is taken as full: 0x123456 reads back as
    // 0xFF123456.
    auto opaque = rt::BitmapData::create(2, 2, false, 0x123456);
    EXPECT_EQ(opaque->getPixel32(0, 0), 0xFF123456u);
}

TEST(BitmapData, DisposedBufferReadsZeroAndDrawsNothing)
{
    auto data = rt::BitmapData::create(3, 3, true, 0xFFFFFFFF);
    data->dispose();
    // A second dispose must do no harm.
    data->dispose();
    EXPECT_TRUE(data->disposed());
    EXPECT_EQ(data->getPixel32(0, 0), 0u);
    EXPECT_EQ(data->width(), 0);

    auto target = rt::BitmapData::create(3, 3);
    rt::Sprite holder;
    // The bitmap still holds the disposed buffer, so drawing it must leave the target clear.
    holder.addChild(std::make_shared<rt::Bitmap>(data));
    target->draw(holder);
    EXPECT_EQ(target->getPixel32(1, 1), 0u);
}

TEST(BitmapData, CopyFillAndDrawWithATransform)
{
    auto source = rt::BitmapData::create(4, 4, true, 0xFF0000FF);
    auto target = rt::BitmapData::create(8, 8);
    // The 2 by 2 area lands on columns and rows 5 and 6, so pixel (7, 7) stays clear.
    target->copyPixels(*source, {0, 0, 2, 2}, {5, 5});
    EXPECT_EQ(target->getPixel32(5, 5), 0xFF0000FFu);
    EXPECT_EQ(target->getPixel32(7, 7), 0u);
    target->fillRect({0, 0, 1, 1}, 0xFFFF0000);
    EXPECT_EQ(target->getPixel32(0, 0), 0xFFFF0000u);

    rt::Sprite holder;
    auto bmp = std::make_shared<rt::Bitmap>(source);
    bmp->setX(100);  // the drawn object's own transform is not applied
    holder.addChild(bmp);
    auto scaled = rt::BitmapData::create(8, 8);
    // The 4 by 4 bitmap scaled by 2 fills all 8 by 8 pixels, up to (7, 7). Had its x of 100
    // counted, nothing would land in the target.
    scaled->draw(*bmp, rt::Matrix::scaling(2, 2));
    EXPECT_EQ(scaled->getPixel32(7, 7), 0xFF0000FFu);
}

TEST(BitmapData, CopyReplacesOrLaysOverByTheSourcesAlpha)
{
    auto glass = rt::BitmapData::create(2, 1);
    glass->setPixel32(1, 0, 0x80FFFFFF);  // pixel 0 stays fully transparent

    // Without the last argument the source replaces what was there, alpha included: its
    // transparent pixel wipes out the opaque black.
    auto replaced = rt::BitmapData::create(2, 1, true, 0xFF000000);
    replaced->copyPixels(*glass, glass->rect(), {0, 0});
    EXPECT_EQ(replaced->getPixel32(0, 0), 0u);
    EXPECT_EQ(replaced->getPixel32(1, 0) >> 24, 0x80u);

    // With true the source is blended over the target: the transparent pixel leaves the black as
    // it was, and the result stays opaque.
    auto merged = rt::BitmapData::create(2, 1, true, 0xFF000000);
    merged->copyPixels(*glass, glass->rect(), {0, 0}, true);
    EXPECT_EQ(merged->getPixel32(0, 0), 0xFF000000u);
    EXPECT_EQ(merged->getPixel32(1, 0) >> 24, 0xFFu);
    EXPECT_NEAR(static_cast<int>(merged->getPixel32(1, 0) & 0xFF), 0x80, 2);  // half white over black
}

TEST(BitmapData, GreyscaleMatrixWorksOnUnpremultipliedColour)
{
    auto source = rt::BitmapData::create(1, 1);
    source->setPixel32(0, 0, 0x80FF0000);  // half-transparent red
    auto target = rt::BitmapData::create(1, 1);
    target->applyColorMatrix(*source, source->rect(), {0, 0}, rt::ColorMatrix::greyscale());
    const auto px = target->getPixel32(0, 0);
    const int r = (px >> 16) & 0xFF, g = (px >> 8) & 0xFF, b = px & 0xFF;
    // The matrix leaves alpha alone and writes the same weighted sum to all three channels, hence
    // the equal r, g and b below.
    EXPECT_EQ(px >> 24, 0x80u);
    EXPECT_NEAR(r, 79, 3);  // 0.3086 x 255, not halved by the alpha
    EXPECT_EQ(r, g);
    EXPECT_EQ(g, b);
}

TEST(BitmapData, AClonesPixelsStayAsTheyWereWhenEitherIsWritten)
{
    auto original = rt::BitmapData::create(4, 4, true, 0xFF102030);
    auto copy = original->clone();
    // One side is written after the other, at different places, so a write that leaked in either
    // direction would show.
    copy->setPixel32(1, 1, 0xFFFFFFFF);
    original->fillRect({2, 2, 2, 2}, 0xFF0000FF);
    EXPECT_EQ(original->getPixel32(1, 1), 0xFF102030u);
    EXPECT_EQ(copy->getPixel32(1, 1), 0xFFFFFFFFu);
    EXPECT_EQ(copy->getPixel32(3, 3), 0xFF102030u);
    // The clone must keep its pixels when the original gives up its own.
    original->dispose();
    EXPECT_EQ(copy->getPixel32(0, 0), 0xFF102030u);
}

TEST(BitmapData, DifferingAreaHoldsEveryChangedPixel)
{
    // Each change is made to a fresh clone of one buffer; expected is the smallest rectangle round
    // the pixels that then differ.
    struct Case {
        const char* name;
        std::function<void(rt::BitmapData&)> change;
        rt::Rect expected;
    };
    // The corners (0, 9) and (19, 0) span columns 0 to 19 and rows 0 to 9, hence {0, 0, 20, 10}.
    // Writing a value already there counts as no change and gives an empty rectangle.
    const Case cases[] = {
        {"nothing changed", [](rt::BitmapData&) {}, {}},
        {"one pixel", [](rt::BitmapData& b) { b.setPixel32(7, 3, 0xFFFFFFFF); }, {7, 3, 1, 1}},
        {"two far corners", [](rt::BitmapData& b) { b.setPixel32(0, 9, 0xFF000000), b.setPixel32(19, 0, 0xFF000000); },
         {0, 0, 20, 10}},
        {"a block", [](rt::BitmapData& b) { b.fillRect({4, 2, 6, 5}, 0x80FF0000); }, {4, 2, 6, 5}},
        {"the same value again", [](rt::BitmapData& b) { b.setPixel32(5, 5, 0xFF336699); }, {}},
    };
    const auto before = rt::BitmapData::create(20, 10, true, 0xFF336699);
    for (const Case& c : cases) {
        auto after = before->clone();
        c.change(*after);
        EXPECT_EQ(after->differingArea(*before), c.expected) << c.name;
    }
    // Buffers of unequal size count as wholly different, and the answer is the rectangle of the
    // buffer asked, 20 by 10.
    EXPECT_EQ(before->differingArea(*rt::BitmapData::create(20, 11)), before->rect()) << "sizes differ";
}

// Many bitmaps show one buffer; they come and go in any order, and each left still
// hears of the buffer's changes.
TEST(BitmapData, ViewersLeaveInAnyOrderAndTheOthersStillSeeChanges)
{
    auto shared = rt::BitmapData::create(8, 8, true, 0xFF000000);
    std::vector<std::shared_ptr<rt::Bitmap>> viewers;
    for (int i = 0; i < 6; ++i)
        viewers.push_back(std::make_shared<rt::Bitmap>(shared));
    // One viewer leaves from the middle, one from the front, and the last of the four left lets go
    // of the buffer without being destroyed. Three must then see white, and the detached one reads
    // 0.
    viewers.erase(viewers.begin() + 3);
    viewers.erase(viewers.begin());
    viewers.back()->setBitmapData(nullptr);
    shared->fillRect({0, 0, 2, 2}, 0xFFFFFFFF);
    for (const auto& viewer : viewers)
        EXPECT_EQ(viewer->pixelAt({1, 1}), viewer->bitmapData() ? 0xFFFFFFFFu : 0u);
}

}  // namespace
