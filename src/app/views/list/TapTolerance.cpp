/*
 * Measures a gesture's movement in the chosen way; a movement equal to the limit still passes.
 */
#include "views/list/TapTolerance.h"

#include <cmath>

namespace {

double distance(rt::Point from, rt::Point to)
{
    return std::hypot(to.x - from.x, to.y - from.y);
}

}  // namespace

bool TapTolerance::accepts(const GestureData& tap) const
{
    switch (measure) {
    case Measure::EachAxis:
        // The axes are tested apart: 15 across and 15 down passes here, while its straight length,
        // about 21.2, fails Straight at the same limit.
        return std::abs(tap.verticalTotalDistance) <= limit && std::abs(tap.horizontalTotalDistance) <= limit;
    case Measure::Straight:
        return distance(tap.initialTouchPosition, tap.finalTouchPosition.value_or(tap.actualTouchPosition)) <= limit;
    case Measure::StraightToCurrent:
        return distance(tap.initialTouchPosition, tap.actualTouchPosition) <= limit;
    case Measure::Vertical:
        return std::abs(tap.verticalTotalDistance) <= limit;
    case Measure::Horizontal:
        return std::abs(tap.horizontalTotalDistance) <= limit;
    }
    return false;
}
