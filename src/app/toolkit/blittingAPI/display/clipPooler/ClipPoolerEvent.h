/*
 * Names two event types and defines the event that carries a record along with its type.
 */
#pragma once

#include "runtime/core/Record.h"
#include "runtime/events/Event.h"

#include <string>

// The pool's event types (declared; nothing sends them).
class ClipPoolerEvent : public rt::Event {
public:
    static constexpr const char* BUILD = "ClipPoolerEvent_build";
    static constexpr const char* ERROR = "ClipPoolerEvent_error";

    // Without `data` the payload is built from nullptr, not as an empty object.
    explicit ClipPoolerEvent(std::string type, rt::Record data = nullptr) : rt::Event(std::move(type)), data(std::move(data)) {}
    std::string toString() const { return "[ClipPoolerEvent type=\"" + type() + "\" data=" + data.dump() + "]"; }

    rt::Record data;
};
