/*
 * Hands out rows that share one transparent buffer and gives a row its own picture when it is
 * drawn. A list begins with start, which makes the buffer that make needs, and ends with
 * releaseAll.
 */
#include "views/list/LazyRows.h"

#include "toolkit/gestureAPI/events/GestureEvent.h"
#include "toolkit/system/AppStage.h"

#include <cmath>

namespace {

constexpr const char* kDrawn = "drawn";

}  // namespace

LazyRows::LazyRows(Clip::TouchCallback rowTap) : rowTap_(std::move(rowTap)) {}

void LazyRows::start(double rowHeight)
{
    // The width is rounded up but the height cut: 80.6 gives an 80-pixel buffer, and rowHeight()
    // then reports 80.
    placeholder_ = rt::BitmapData::create(static_cast<int>(std::ceil(AppStage::stage()->fullScreenWidth())),
                                          static_cast<int>(rowHeight), true, 0);
    drawn_ = 0;
}

ClipPtr LazyRows::make(rt::Record data, double offsetX, double offsetY) const
{
    auto row = std::make_shared<Clip>(placeholder_, AppStage::stage(), std::move(data));
    row->offsetX = offsetX;
    row->offsetY = offsetY;
    return row;
}

bool LazyRows::isDrawn(const Clip& row) const
{
    return row.hasField(kDrawn);
}

void LazyRows::draw(Clip& row, const rt::MovieClipPtr& symbol, bool takesTaps)
{
    Clip::drawRowFromSymbol(row, symbol, &art_);
    // The mark is kept on the row itself; isDrawn looks for its presence, and release chooses by
    // it how to free the row.
    row.setField<bool>(kDrawn, true);
    if (takesTaps)
        row.registerTouchType(rowTap_, GestureEvent::TAP_AND_UP);
    ++drawn_;
}

void LazyRows::release(Clip& row) const
{
    if (isDrawn(row)) {
        row.unregisterTouchType(rowTap_.key(), GestureEvent::TAP_AND_UP);
        row.destroy();
    } else {
        row.removeFromDisplayList();
    }
}

void LazyRows::releaseAll(const std::vector<ClipPtr>& rows)
{
    for (const ClipPtr& row : rows)
        if (row)
            release(*row);
    placeholder_.reset();
    // Only here and in start does the count return to 0; release leaves it, so it tells rows
    // drawn, not rows still held.
    drawn_ = 0;
}
