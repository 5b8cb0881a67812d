#pragma once

#include <string>
#include <utility>

namespace rt {

class EventDispatcher;

// An event of the runtime: a type string, a cancelable flag and the objects it is
// dispatched on. Subclasses carry the payload of their kind.
class Event {
public:
    explicit Event(std::string type, bool cancelable = false) : type_(std::move(type)), cancelable_(cancelable) {}
    virtual ~Event() = default;

    const std::string& type() const { return type_; }
    bool cancelable() const { return cancelable_; }

    // Asks the runtime not to run its default action (the back key's, say).
    void preventDefault()
    {
        if (cancelable_)
            defaultPrevented_ = true;
    }
    bool isDefaultPrevented() const { return defaultPrevented_; }

    // The object the event was dispatched on (set by `dispatchEvent`).
    EventDispatcher* target() const { return target_; }

private:
    friend class EventDispatcher;
    std::string type_;
    bool cancelable_;
    bool defaultPrevented_ = false;
    EventDispatcher* target_ = nullptr;
};

// Pointer press, move and release in stage pixels. `pointId` tells fingers apart
// (0 for the mouse and the first finger).
class PointerEvent : public Event {
public:
    PointerEvent(std::string type, double stageX, double stageY, int pointId = 0)
        : Event(std::move(type)), stageX(stageX), stageY(stageY), pointId(pointId)
    {
    }
    double stageX;
    double stageY;
    int pointId;
};

// A key of the whole application. `keyCode` uses the runtime's codes (Keys.h).
class KeyEvent : public Event {
public:
    KeyEvent(std::string type, int keyCode, std::string text = {})
        : Event(std::move(type), true), keyCode(keyCode), text(std::move(text))
    {
    }
    int keyCode;
    std::string text;
};

// The status line of an HTTP reply.
class HttpStatusEvent : public Event {
public:
    HttpStatusEvent(std::string type, int status) : Event(std::move(type)), status(status) {}
    int status;
};

// A failure with a text that names it ("ioError" of loaders, say).
class ErrorEvent : public Event {
public:
    ErrorEvent(std::string type, std::string text) : Event(std::move(type)), text(std::move(text)) {}
    std::string text;
};

}  // namespace rt
