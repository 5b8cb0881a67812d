/*
 * Passes point tests on: a blit clip answers for itself, a bitmap without a buffer is never hit,
 * and only its position counts.
 */
#include "toolkit/blittingAPI/hit/HitTest.h"

#include "toolkit/blittingAPI/blit/PixelHit.h"

bool HitTest::test(const BlitShapeClip& clip, rt::Point point, bool useTransparentPixel)
{
    return clip.hits(point, useTransparentPixel);
}

bool HitTest::testBitmap(const rt::Bitmap& bitmap, rt::Point point, bool useTransparentPixel)
{
    const rt::BitmapDataPtr& data = bitmap.bitmapData();
    return data && hitsPixels(*data, {bitmap.x(), bitmap.y()}, point, useTransparentPixel);
}
