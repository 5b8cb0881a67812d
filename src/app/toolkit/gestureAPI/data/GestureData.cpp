/*
 * Converts touch points to the target's coordinates and renders the distances, speeds and points
 * as one line of text.
 */
#include "toolkit/gestureAPI/data/GestureData.h"

#include "toolkit/blittingAPI/interfaces/IClip.h"

#include "runtime/core/Record.h"

namespace {
std::string pointText(const rt::Point& p)
{
    return "(x=" + rt::numberText(p.x) + ", y=" + rt::numberText(p.y) + ")";
}
}  // namespace

rt::Point GestureData::local(rt::Point point) const
{
    // Only the clip's own x and y are subtracted: with the clip at (100, 40), the point (130, 90)
    // becomes (30, 50). A null target fails the cast too, so the point comes back unchanged.
    if (const auto* clip = dynamic_cast<const IClip*>(target))
        return {point.x - clip->x(), point.y - clip->y()};
    return point;
}

std::string GestureData::toString() const
{
    return "[GestureData horizontalTotalDistance=" + rt::numberText(horizontalTotalDistance) +
           " verticalTotalDistance=" + rt::numberText(verticalTotalDistance) +
           " horizontalSpeed=" + rt::numberText(horizontalSpeed) + " verticalSpeed=" + rt::numberText(verticalSpeed) +
           " actualTouchPosition=" + pointText(actualTouchPosition) + " touchType=" + touchType +
           " initialTouchPosition=" + pointText(initialTouchPosition) +
           " finalTouchPosition=" + (finalTouchPosition ? pointText(*finalTouchPosition) : "null") +
           " previousTouchPosition=" + pointText(previousTouchPosition) + "]";
}
