#pragma once

#include "runtime/core/Callback.h"
#include "runtime/core/Lifetime.h"
#include "runtime/events/Event.h"

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace rt {

using Listener = Callback<Event&>;

// Dispatches events by type string to listeners, in priority order (higher first)
// and, at equal priority, in the order they were added.
//
// Safe inside a listener: adding, removing and dispatching again. A dispatch works
// on the listeners registered when it started; one removed meanwhile is not called
// any more, one added meanwhile waits for the next dispatch. A listener whose owner
// has gone is skipped. An exception thrown by a listener is logged and the next
// listener runs.
class EventDispatcher : public Trackable {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    ~EventDispatcher() override;

    // False (and nothing changes) when a listener with the same key and capture flag
    // already listens to `type`.
    bool addEventListener(const std::string& type, Listener listener, bool useCapture = false, int priority = 0);

    // False when no listener with that key and capture flag listens to `type`.
    bool removeEventListener(const std::string& type, const CallbackKey& key, bool useCapture = false);

    bool hasEventListener(const std::string& type) const;
    std::size_t listenerCount(const std::string& type) const;

    // Calls the listeners of the event's type. Returns false when one of them
    // prevented the default.
    bool dispatchEvent(Event& event);

protected:
    // Called after listeners of `type` were added or removed.
    virtual void listenersChanged(const std::string& /*type*/) {}

private:
    struct Entry {
        Listener listener;
        bool useCapture;
        int priority;
        bool removed = false;
    };
    std::map<std::string, std::vector<std::shared_ptr<Entry>>, std::less<>> listeners_;
};

}  // namespace rt
