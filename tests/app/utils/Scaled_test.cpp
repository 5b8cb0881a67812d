/*
 * Checks the conversion from design units to pixels on a 1080 by 1920 stage, and the round badge
 * drawn at that scale.
 */
#include "harness/RuntimeFixture.h"

#include "toolkit/system/AppStage.h"
#include "utils/Pastille.h"
#include "utils/ScaledArea.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

class ScaledTest : public RuntimeFixture {
protected:
    ScaledTest() : RuntimeFixture(1080, 1920) {}
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        // The AppStage is built on the runtime's stage, so it is made after the base SetUp and
        // dropped before the base TearDown.
        appStage.emplace(stage());
    }
    void TearDown() override
    {
        appStage.reset();
        RuntimeFixture::TearDown();
    }

    std::optional<AppStage> appStage;
};

TEST_F(ScaledTest, DesignUnitsBecomePixels)
{
    EXPECT_DOUBLE_EQ(AppStage::scale(), 1.6875);
    EXPECT_EQ(ScaledArea::rect(10, 20, 30, 40), (rt::Rect{16.875, 33.75, 50.625, 67.5}));
}

TEST_F(ScaledTest, PastilleSizes)
{
    auto picture = std::make_shared<rt::Bitmap>(rt::BitmapData::create(50, 80, true, 0xFF3366FF));
    auto badge = Pastille::getPastille(picture, 200, 200);
    // 200 × 1.6875 is 337.5, and the badge is 339 wide; the unscaled one below is 202, also two
    // more than the whole part of its side.
    EXPECT_EQ(badge->bitmapData()->width(), 339);
    const auto centre = badge->bitmapData()->getPixel32(170, 170);
    EXPECT_EQ(centre >> 24, 0xFFu);
    EXPECT_EQ(badge->bitmapData()->getPixel32(2, 2), 0u);  // outside the circle

    auto second = std::make_shared<rt::Bitmap>(rt::BitmapData::create(10, 10, true, 0xFF00FF00));
    auto unscaled = Pastille::getPastille(second, 200, 200, false);
    EXPECT_EQ(unscaled->bitmapData()->width(), 202);
    EXPECT_EQ(picture->parent(), nullptr);  // the first picture was taken out of the mask symbol
    EXPECT_EQ(badge->bitmapData()->getPixel32(170, 170), centre);  // the first badge keeps its drawing
}

}  // namespace
