#pragma once

#include "runtime/display/BitmapData.h"

// Whether two buffers have the same size and the same pixels.
inline bool samePixels(const rt::BitmapData& a, const rt::BitmapData& b)
{
    if (a.width() != b.width() || a.height() != b.height())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.getPixel32(x, y) != b.getPixel32(x, y))
                return false;
    return true;
}
