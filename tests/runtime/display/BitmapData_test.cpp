#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObjectContainer.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(data->getPixel32(0, 0), 0u);
    data->setPixel32(1, 1, 0x80FF0000);
    const auto px = data->getPixel32(1, 1);
    EXPECT_EQ(px >> 24, 0x80u);
    EXPECT_NEAR(static_cast<int>((px >> 16) & 0xFF), 0xFF, 2);

    auto opaque = rt::BitmapData::create(2, 2, false, 0x123456);
    EXPECT_EQ(opaque->getPixel32(0, 0), 0xFF123456u);
}

TEST(BitmapData, DisposedBufferReadsZeroAndDrawsNothing)
{
    auto data = rt::BitmapData::create(3, 3, true, 0xFFFFFFFF);
    data->dispose();
    data->dispose();
    EXPECT_TRUE(data->disposed());
    EXPECT_EQ(data->getPixel32(0, 0), 0u);
    EXPECT_EQ(data->width(), 0);

    auto target = rt::BitmapData::create(3, 3);
    rt::Sprite holder;
    holder.addChild(std::make_shared<rt::Bitmap>(data));
    target->draw(holder);
    EXPECT_EQ(target->getPixel32(1, 1), 0u);
}

TEST(BitmapData, CopyFillAndDrawWithATransform)
{
    auto source = rt::BitmapData::create(4, 4, true, 0xFF0000FF);
    auto target = rt::BitmapData::create(8, 8);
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
    scaled->draw(*bmp, rt::Matrix::scaling(2, 2));
    EXPECT_EQ(scaled->getPixel32(7, 7), 0xFF0000FFu);
}

TEST(BitmapData, GreyscaleMatrixWorksOnUnpremultipliedColour)
{
    auto source = rt::BitmapData::create(1, 1);
    source->setPixel32(0, 0, 0x80FF0000);  // half-transparent red
    auto target = rt::BitmapData::create(1, 1);
    target->applyColorMatrix(*source, source->rect(), {0, 0}, rt::ColorMatrix::greyscale());
    const auto px = target->getPixel32(0, 0);
    const int r = (px >> 16) & 0xFF, g = (px >> 8) & 0xFF, b = px & 0xFF;
    EXPECT_EQ(px >> 24, 0x80u);
    EXPECT_NEAR(r, 79, 3);  // 0.3086 x 255, not halved by the alpha
    EXPECT_EQ(r, g);
    EXPECT_EQ(g, b);
}

}  // namespace
