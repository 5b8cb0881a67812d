#pragma once

#include "runtime/core/Record.h"
#include "runtime/events/Event.h"

#include <string>

// The clip's event: "ClipEvent_enterFrame" at every playback step.
class ClipEvent : public rt::Event {
public:
    static constexpr const char* ENTER_FRAME = "ClipEvent_enterFrame";
    static constexpr const char* EXIT_FRAME = "ClipEvent_exitFrame";  // sent by no clip

    explicit ClipEvent(std::string type, rt::Record data = nullptr) : rt::Event(std::move(type)), data(std::move(data)) {}

    std::string toString() const { return "[ClipEvent type=\"" + type() + "\" data=" + data.dump() + "]"; }

    rt::Record data;
};
