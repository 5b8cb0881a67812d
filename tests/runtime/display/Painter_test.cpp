/*
 * Draws small trees of coloured blocks into a buffer and reads single pixels to check stacking
 * order, visibility, alpha, masks and filters.
 */
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObjectContainer.h"

#include <gtest/gtest.h>

namespace {

rt::BitmapPtr block(int w, int h, std::uint32_t argb, double x = 0, double y = 0)
{
    auto bmp = std::make_shared<rt::Bitmap>(rt::BitmapData::create(w, h, true, argb));
    bmp->setX(x);
    bmp->setY(y);
    return bmp;
}

std::uint32_t drawnPixel(const rt::DisplayObject& tree, int x, int y)
{
    // A fresh, transparent target for each call, so a result of 0 means that nothing was drawn at
    // that pixel.
    auto target = rt::BitmapData::create(20, 20);
    target->draw(tree);
    return target->getPixel32(x, y);
}

TEST(Painter, LaterChildrenDrawOnTopAndHiddenOnesNotAtAll)
{
    rt::Sprite root;
    root.addChild(block(10, 10, 0xFFFF0000));
    auto top = block(10, 10, 0xFF00FF00, 5, 5);
    root.addChild(top);
    // Pixel (7, 7) lies in both blocks, so hiding the upper one must uncover the red.
    EXPECT_EQ(drawnPixel(root, 7, 7), 0xFF00FF00u);
    top->setVisible(false);
    EXPECT_EQ(drawnPixel(root, 7, 7), 0xFFFF0000u);
}

TEST(Painter, AlphaMultipliesDownTheTree)
{
    rt::Sprite root;
    auto holder = std::make_shared<rt::Sprite>();
    holder->setAlpha(0.5);
    auto child = block(4, 4, 0xFFFFFFFF);
    child->setAlpha(0.5);
    holder->addChild(child);
    root.addChild(holder);
    // 0.5 * 0.5 leaves a quarter of 255, about 64.
    EXPECT_NEAR(static_cast<int>(drawnPixel(root, 1, 1) >> 24), 64, 2);
}

TEST(Painter, MaskClipsDrawingAndDrawsNothingItself)
{
    rt::Sprite root;
    auto masked = block(20, 20, 0xFF0000FF);
    auto mask = block(5, 5, 0xFFFFFFFF, 10, 10);
    root.addChild(masked);
    root.addChild(mask);
    masked->setMask(mask);
    EXPECT_EQ(drawnPixel(root, 12, 12), 0xFF0000FFu);
    EXPECT_EQ(drawnPixel(root, 2, 2), 0u);
    // The mask also cuts the bounds, from 20 by 20 down to its own 5 by 5 area.
    EXPECT_EQ(masked->getBounds(&root), (rt::Rect{10, 10, 5, 5}));
}

TEST(Painter, MaskOutsideTheDisplayListIsPlacedFromTheParent)
{
    rt::Sprite root;
    auto masked = block(20, 20, 0xFF0000FF, 2, 0);
    root.addChild(masked);
    // The mask has no parent, so its position counts in root's space: it covers 0 to 3 both ways.
    // Pixel (3, 1) is in both blocks, (8, 8) only in the masked one.
    masked->setMask(block(4, 4, 0xFFFFFFFF, 0, 0));
    EXPECT_EQ(drawnPixel(root, 3, 1), 0xFF0000FFu);
    EXPECT_EQ(drawnPixel(root, 8, 8), 0u);
}

TEST(Painter, FiltersApplyWhenDrawn)
{
    rt::Sprite root;
    auto red = block(4, 4, 0xFFFF0000);
    red->setFilters({rt::ColorMatrix::greyscale()});
    root.addChild(red);
    const auto px = drawnPixel(root, 1, 1);
    // Unfiltered red would have 0xFF here against a blue of 0; equal channels show that the filter
    // ran.
    EXPECT_EQ((px >> 16) & 0xFF, px & 0xFF);
}

}  // namespace
