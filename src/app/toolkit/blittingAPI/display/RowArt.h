#pragma once

#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"

// The art that the rows of one list share: what a row's symbol paints below its
// first text field, painted once and copied into each row, which then paints only
// its texts and what lies above them. The pixels are those of painting the row
// whole, as long as every row looks the same below its first text; a list whose
// look changes starts a new RowArt.
class RowArt {
public:
    // The one frame of `holder`, which holds `symbol` alone: the pixels of
    // Clip::getBitmapData(holder). A symbol drawn as one layer (masked or filtered)
    // is painted whole.
    rt::BitmapDataPtr paint(rt::DisplayObjectContainer& holder, rt::MovieClip& symbol);

private:
    rt::BitmapDataPtr art_;
};
