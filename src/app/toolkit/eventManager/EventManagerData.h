#pragma once

#include "runtime/core/Callback.h"
#include "runtime/events/EventDispatcher.h"

#include <cstdint>
#include <string>

class EventManager;

// One subscription of the registry. Callers read it; only the registry makes or
// changes it.
class EventManagerData {
public:
    // Null once the subscriber has died or the record was removed.
    const rt::Trackable* subscriber() const { return subscriberLife_.expired() ? nullptr : subscriber_; }
    rt::EventDispatcher* target() const { return target_.expired() ? nullptr : targetPtr_; }
    const std::string& eventType() const { return eventType_; }
    const rt::Listener& callback() const { return callback_; }
    bool useCapture() const { return useCapture_; }
    int priority() const { return priority_; }
    bool useWeakReference() const { return useWeakReference_; }
    bool listenOnce() const { return listenOnce_; }
    std::uint64_t subscriberId() const { return subscriberId_; }
    std::uint64_t targetId() const { return targetId_; }

    // Clears subscriber, target and callback.
    void destroy();

private:
    friend class EventManager;
    const rt::Trackable* subscriber_ = nullptr;
    rt::LifeRef subscriberLife_;
    std::uint64_t subscriberId_ = 0;
    rt::LifeRef target_;
    rt::EventDispatcher* targetPtr_ = nullptr;
    std::uint64_t targetId_ = 0;
    std::string eventType_;
    rt::Listener callback_;
    // Attached to the target for this record alone, after the callback: it ends a
    // listen-once subscription and drops the records of a dead subscriber.
    rt::CallbackKey companionKey_;
    bool useCapture_ = false;
    int priority_ = 0;
    bool useWeakReference_ = false;
    bool listenOnce_ = false;
};
