#pragma once

#include "toolkit/blittingAPI/display/Clip.h"
#include "toolkit/blittingAPI/display/RowArt.h"

#include "runtime/core/Record.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/MovieClip.h"

#include <cstddef>
#include <vector>

// The rows of a long list, each drawn the first time it comes into view: until then a
// row shows one transparent buffer of the row's size that every undrawn row shares, so
// that a list of thousands of rows costs the rows seen. The rows it draws, whatever
// list they belong to, look the same below their symbol's first text: that art is
// painted once (RowArt).
class LazyRows {
public:
    // What a drawn row runs on a tap.
    explicit LazyRows(Clip::TouchCallback rowTap);

    // A new list whose rows are `rowHeight` pixels high, across the screen.
    void start(double rowHeight);
    // An undrawn row that keeps `data`, at `offsetX` and `offsetY` from the list's corner.
    ClipPtr make(rt::Record data, double offsetX, double offsetY) const;
    double rowHeight() const { return placeholder_ ? placeholder_->height() : 0; }

    bool isDrawn(const Clip& row) const;
    // Draws `row` from `symbol`, its scale and texts set; a row that `takesTaps` runs
    // the tap from then on.
    void draw(Clip& row, const rt::MovieClipPtr& symbol, bool takesTaps = true);
    std::size_t drawnCount() const { return drawn_; }

    // Frees one row: a drawn row with its own picture and its tap; an undrawn one only
    // leaves the display, the shared buffer staying whole.
    void release(Clip& row) const;
    // Frees every row of the list (empty places are passed over) and its shared buffer.
    void releaseAll(const std::vector<ClipPtr>& rows);

private:
    Clip::TouchCallback rowTap_;
    rt::BitmapDataPtr placeholder_;
    RowArt art_;
    std::size_t drawn_ = 0;
};
