#pragma once

#include "runtime/base/Geometry.h"
#include "runtime/display/BitmapData.h"

// Whether the stage point lies on `pixels` placed with their corner at `place` (right
// and bottom edges outside); unless `useTransparentPixel` is false, a fully
// transparent pixel there counts too.
inline bool hitsPixels(const rt::BitmapData& pixels, rt::Point place, rt::Point point, bool useTransparentPixel)
{
    const rt::Rect area{place.x, place.y, static_cast<double>(pixels.width()), static_cast<double>(pixels.height())};
    if (!area.contains(point))
        return false;
    if (useTransparentPixel)
        return true;
    const rt::Point local = point - place;
    return (pixels.getPixel32(static_cast<int>(local.x), static_cast<int>(local.y)) >> 24) != 0;
}
