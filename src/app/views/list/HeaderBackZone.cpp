/*
 * Decides whether a tap means back: it must first be on the header, then within the scaled
 * distances from the origin.
 */
#include "views/list/HeaderBackZone.h"

#include "toolkit/system/AppStage.h"

bool HeaderBackZone::contains(const GestureData& tap, const Clip& header, rt::Point origin) const
{
    const bool onHeader = byHit ? header.mouseHit() : tap.target == &header;
    if (!onHeader)
        return false;
    const double scale = AppStage::scale();
    // At scale 2, WIDE reaches 300 pixels right of `origin`, that edge included.
    if (tap.actualTouchPositionX - origin.x > width * scale)
        return false;
    return height <= 0 || tap.actualTouchPositionY - origin.y <= height * scale;
}
