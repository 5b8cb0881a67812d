#pragma once

#include "runtime/core/Record.h"
#include "runtime/events/Event.h"

#include <string>

// The result of a connectivity test, handed to the test's callback (never dispatched).
class NetworkDataManagerEvent : public rt::Event {
public:
    // `data` is true when the server answered, false when it could not be reached.
    static constexpr const char* CONNECTED = "NetworkDataManagerEvent_connected";
    // Declared; nothing sends it.
    static constexpr const char* COMPLETE = "NetworkDataManagerEvent_complete";

    explicit NetworkDataManagerEvent(std::string type, rt::Record data = nullptr, bool bubbles = false,
                                     bool cancelable = false)
        : rt::Event(std::move(type), cancelable), data(std::move(data)), bubbles(bubbles)
    {
    }

    // A new event with the same type, data and flags.
    NetworkDataManagerEvent clone() const { return NetworkDataManagerEvent(type(), data, bubbles, cancelable()); }
    std::string toString() const;

    rt::Record data;
    bool bubbles;
};
