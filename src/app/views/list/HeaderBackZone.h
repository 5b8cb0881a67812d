#pragma once

#include "toolkit/blittingAPI/display/Clip.h"
#include "toolkit/gestureAPI/data/GestureData.h"

#include "runtime/base/Geometry.h"

// The left part of a screen header where a tap means back: the screen then calls its
// owner back with "click_back" and the tap is handled. Screens test it after the tap
// tolerance. Sizes are design units, multiplied by the app scale.
struct HeaderBackZone {
    double width = 100;
    // 0: the zone spans the header's height; else it also ends this far down.
    double height = 0;
    // The header's own hit test decides in place of the tap's target.
    bool byHit = false;

    // True when the tap is on `header` and, counted from `origin` (the stage's corner
    // unless a window gives its own), at most `width` across and `height` down.
    bool contains(const GestureData& tap, const Clip& header, rt::Point origin = {}) const;

    // Most screens.
    static const HeaderBackZone STANDARD;
    // FonctionList, PctObjectifs, SelectObjectifType.
    static const HeaderBackZone WIDE;
    // RankingOne, RankingTwo, Team, UserList, ChallengeRanking.
    static const HeaderBackZone CORNER;
    // DetailChallenge, ListeChallenges.
    static const HeaderBackZone HIT;
    // The search picker, from its window's top-left corner.
    static const HeaderBackZone SEARCH_WINDOW;
};

inline constexpr HeaderBackZone HeaderBackZone::STANDARD{};
inline constexpr HeaderBackZone HeaderBackZone::WIDE{150};
inline constexpr HeaderBackZone HeaderBackZone::CORNER{100, 100};
inline constexpr HeaderBackZone HeaderBackZone::HIT{100, 0, true};
inline constexpr HeaderBackZone HeaderBackZone::SEARCH_WINDOW{150, 200};
