#pragma once

#include "runtime/display/Bitmap.h"
#include "runtime/display/DisplayObject.h"

// Round avatar badges: a picture drawn inside the circle of the `AvatarMaskGraph` symbol.
class Pastille {
public:
    // A new bitmap of (w x k + 2) by (h x k + 2) pixels, k the app scale when
    // `stageScale` (else 1), showing the picture stretched into the circle. The
    // picture stays inside the shared mask symbol until the next call.
    static rt::BitmapPtr getPastille(const rt::DisplayObjectPtr& picture, int w = 200, int h = 200, bool stageScale = true);
};
