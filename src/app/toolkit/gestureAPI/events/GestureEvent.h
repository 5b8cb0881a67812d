/*
 * Names the gesture types as string constants and pairs one of them with touch data in an event.
 * ALL gathers the constants in one table, which isGestureType searches and from which a full
 * filter can be built. The constructor stores the type it is given without looking it up in that
 * table.
 */
#pragma once

#include "runtime/events/Event.h"

#include <array>
#include <string>
#include <string_view>

// A declaration is enough here because the event holds only a pointer; code that reads the data
// includes GestureData.h itself.
class GestureData;

// The 17 gesture types: the keys of registration, of the filter and of
// `GestureData::touchType`. Also an event class, for the few places that handle
// gestures as events.
class GestureEvent : public rt::Event {
public:
    static constexpr const char* MOUSE_DOWN = "GestureEvent_mouseDown";
    static constexpr const char* MOUSE_MOVE = "GestureEvent_mouseMove";
    static constexpr const char* START_SLIDING = "GestureEvent_starSliding";
    static constexpr const char* SLIDING_LEFT = "GestureEvent_slidingLeft";
    static constexpr const char* SLIDING_RIGHT = "GestureEvent_slidingRight";
    static constexpr const char* SLIDING_UP = "GestureEvent_slidingUp";
    static constexpr const char* SLIDING_DOWN = "GestureEvent_slidingDown";
    static constexpr const char* END_SLIDING = "GestureEvent_endSliding";
    static constexpr const char* LONG_PUSH = "GestureEvent_longPush";
    static constexpr const char* TAP = "GestureEvent_tap";
    static constexpr const char* TAP_TAP = "GestureEvent_tapTap";
    static constexpr const char* SWIPE = "GestureEvent_swipe";
    static constexpr const char* UNSWIPE = "GestureEvent_unswipe";
    static constexpr const char* SWIPEUP = "GestureEvent_swipeup";
    static constexpr const char* SWIPEDOWN = "GestureEvent_swipedown";
    static constexpr const char* MOUSE_UP = "GestureEvent_mouseUp";
    static constexpr const char* TAP_AND_UP = "GestureEvent_tapAndUp";

    // Every type, in the order of a full filter.
    static constexpr std::array<const char*, 17> ALL = {
        LONG_PUSH, MOUSE_DOWN, MOUSE_MOVE, MOUSE_UP, SLIDING_DOWN, SLIDING_LEFT, SLIDING_RIGHT, SLIDING_UP, END_SLIDING,
        START_SLIDING, SWIPEUP, SWIPEDOWN, SWIPE, TAP, TAP_AND_UP, TAP_TAP, UNSWIPE,
    };

    // Compares the text exactly, case included, not the pointers. A new type needs both its entry
    // in ALL and a larger array size: a size above the number of entries would leave null pointers
    // for this loop to compare.
    static bool isGestureType(std::string_view type)
    {
        for (const char* t : ALL)
            if (type == t)
                return true;
        return false;
    }

    GestureEvent(std::string type, GestureData* data, bool bubbles = false, bool cancelable = false)
        : rt::Event(std::move(type), cancelable), data(data), bubbles(bubbles)
    {
    }

    std::string toString() const;

    // Not owned and not copied: later writes to the object show through the event. May be null.
    GestureData* data;
    bool bubbles;
};
