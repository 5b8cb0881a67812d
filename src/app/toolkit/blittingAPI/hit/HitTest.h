#pragma once

#include "toolkit/blittingAPI/blit/BlitShapeClip.h"

#include "runtime/base/Geometry.h"
#include "runtime/display/Bitmap.h"

// Point tests of the blit renderer, on the rectangle of a clip's first shape or of a
// bitmap placed at its x and y (right and bottom edges outside). Inside, the answer is
// true unless `useTransparentPixel` is false and the pixel there is fully transparent.
class HitTest {
public:
    static bool test(const BlitShapeClip& clip, rt::Point point, bool useTransparentPixel = true);
    static bool testBitmap(const rt::Bitmap& bitmap, rt::Point point, bool useTransparentPixel = true);
};
