#include "app/toolkit/blittingAPI/BlitSheets.h"

#include "toolkit/blittingAPI/hit/HitTest.h"

#include "runtime/display/Bitmap.h"

#include <gtest/gtest.h>

namespace {

// A 40 x 40 frame at (100, 200) whose top-left 20 x 20 quarter is transparent.
struct HitCase {
    rt::Point point;
    bool withTransparentPixels;  // the default test
    bool opaqueOnly;             // useTransparentPixel false
};

TEST(HitTest, ClipAndBitmapAnswerByRectangleAndByPixel)
{
    auto sheet = framesSheet(40, {0xFF336699});
    auto clip = clipOfSheet(sheet, {100, 200});
    rt::Bitmap bitmap(sheet);
    bitmap.setX(100);
    bitmap.setY(200);

    const HitCase cases[] = {
        {{105, 205}, true, false},  // transparent pixel
        {{130, 230}, true, true},   // opaque pixel
        {{100, 219}, true, false},  // left edge, in the transparent quarter
        {{100, 220}, true, true},   // left edge, below it
        {{139, 239}, true, true},   // last pixel
        {{140, 230}, false, false}, // right edge is outside
        {{130, 240}, false, false}, // bottom edge is outside
        {{99, 230}, false, false},
    };
    for (const HitCase& c : cases) {
        EXPECT_EQ(HitTest::test(*clip, c.point), c.withTransparentPixels) << c.point.x << "," << c.point.y;
        EXPECT_EQ(HitTest::test(*clip, c.point, false), c.opaqueOnly) << c.point.x << "," << c.point.y;
        EXPECT_EQ(HitTest::testBitmap(bitmap, c.point), c.withTransparentPixels) << c.point.x << "," << c.point.y;
        EXPECT_EQ(HitTest::testBitmap(bitmap, c.point, false), c.opaqueOnly) << c.point.x << "," << c.point.y;
    }
    EXPECT_FALSE(HitTest::test(BlitShapeClip({100, 200}), {130, 230})) << "a clip without shapes";
}

}  // namespace
