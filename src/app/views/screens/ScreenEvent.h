/*
 * Carries a Screen's transition to its event listeners as a type text and an optional record.
 * Screen dispatches it with a type alone, so the record keeps its null default.
 */
#pragma once

#include "runtime/core/Record.h"
#include "runtime/events/Event.h"

#include <string>

// The screen base's own transition events; nothing in the app listens to them.
class ScreenEvent : public rt::Event {
public:
    static constexpr const char* SHOWING = "ScreenEvent_showing";
    static constexpr const char* SHOWED = "ScreenEvent_showed";
    static constexpr const char* HIDDING = "ScreenEvent_hidding";
    static constexpr const char* HIDDED = "ScreenEvent_hidded";
    // Declared; nothing sends them.
    static constexpr const char* HIDDING_BACK = "ScreenEvent_hiddingBack";
    static constexpr const char* HIDDED_BACK = "ScreenEvent_hiddedBack";
    static constexpr const char* INIT = "ScreenEvent_init";
    static constexpr const char* UPDATED = "ScreenEvent_updated";

    // In the initialiser `data` inside the parentheses is the parameter, moved into the member of
    // the same name.
    explicit ScreenEvent(std::string type, rt::Record data = nullptr) : rt::Event(std::move(type)), data(std::move(data)) {}

    std::string toString() const { return "[ScreenEvent type=\"" + type() + "\" data=" + data.dump() + "]"; }

    rt::Record data;
};
