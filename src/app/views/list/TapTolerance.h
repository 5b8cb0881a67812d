#pragma once

#include "toolkit/gestureAPI/data/GestureData.h"

// The largest finger movement, in screen pixels (not multiplied by the design
// scale), with which a release still counts as a tap.
inline constexpr double TAP_TOLERANCE = 15;

// How a tap handler tells a tap from a drag: the app's rule, each axis within
// TAP_TOLERANCE, and the variants a few handlers use. Handlers test it first.
struct TapTolerance {
    enum class Measure {
        EachAxis,           // both totals
        Straight,           // press point to release point
        StraightToCurrent,  // press point to the current point
        Vertical,           // the vertical total alone
        Horizontal,         // the horizontal total alone
    };
    Measure measure = Measure::EachAxis;
    double limit = TAP_TOLERANCE;

    // True when the finger moved no more than `limit` as `measure` counts.
    bool accepts(const GestureData& tap) const;

    // Most handlers.
    static const TapTolerance STANDARD;
    // The search picker's rows; the row taps of RankingOne, RankingTwo, Team, UserList and ChallengeRanking.
    static const TapTolerance STRAIGHT;
    // The message badge.
    static const TapTolerance STRAIGHT_TO_CURRENT;
    // The rows of VenteItemsList and DropDownList.
    static const TapTolerance VERTICAL;
    // The rows of MessageList.
    static const TapTolerance STRAIGHT_10;
    // The dashboards' shared handler.
    static const TapTolerance HORIZONTAL_10;
};

inline constexpr TapTolerance TapTolerance::STANDARD{};
inline constexpr TapTolerance TapTolerance::STRAIGHT{Measure::Straight};
inline constexpr TapTolerance TapTolerance::STRAIGHT_TO_CURRENT{Measure::StraightToCurrent};
inline constexpr TapTolerance TapTolerance::VERTICAL{Measure::Vertical};
inline constexpr TapTolerance TapTolerance::STRAIGHT_10{Measure::Straight, 10};
inline constexpr TapTolerance TapTolerance::HORIZONTAL_10{Measure::Horizontal, 10};
