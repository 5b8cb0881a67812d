/*
 * Keeps listeners by event type in order of priority and calls them for an event. Entries are
 * shared, so dispatchEvent() can walk a copy of the list while listeners add or remove others. The
 * `removed` flag tells that walk which entries have left the live list since. A type whose last
 * listener goes loses its list too.
 */
#include "runtime/events/EventDispatcher.h"

#include "runtime/core/Guard.h"

#include <algorithm>

namespace rt {

EventDispatcher::~EventDispatcher()
{
    // Entries may still sit in the snapshot of a dispatch under way.
    for (auto& [type, entries] : listeners_)
        for (auto& entry : entries)
            entry->removed = true;
}

bool EventDispatcher::addEventListener(const std::string& type, Listener listener, bool useCapture, int priority)
{
    auto& entries = listeners_[type];
    // The same callback counts once per capture setting. Adding it again changes nothing, not even
    // its priority; for that it must be removed first.
    for (const auto& entry : entries)
        if (entry->listener.key() == listener.key() && entry->useCapture == useCapture)
            return false;
    auto entry = std::make_shared<Entry>(Entry{std::move(listener), useCapture, priority});
    // Stable: after every entry of higher or equal priority.
    auto at = std::find_if(entries.begin(), entries.end(), [priority](const auto& e) { return e->priority < priority; });
    // With priorities 5, 0 in the list, a new 3 goes between them and a new 0 goes last.
    entries.insert(at, std::move(entry));
    listenersChanged(type);
    return true;
}

// `useCapture` must match the value given when adding. The flag is set before the erase, so a
// dispatch under way skips the entry.
bool EventDispatcher::removeEventListener(const std::string& type, const CallbackKey& key, bool useCapture)
{
    auto found = listeners_.find(type);
    if (found == listeners_.end())
        return false;
    auto& entries = found->second;
    auto it = std::find_if(entries.begin(), entries.end(),
                           [&](const auto& e) { return e->listener.key() == key && e->useCapture == useCapture; });
    if (it == entries.end())
        return false;
    (*it)->removed = true;
    entries.erase(it);
    if (entries.empty())
        listeners_.erase(found);
    listenersChanged(type);
    return true;
}

bool EventDispatcher::hasEventListener(const std::string& type) const
{
    return listenerCount(type) > 0;
}

std::size_t EventDispatcher::listenerCount(const std::string& type) const
{
    auto found = listeners_.find(type);
    return found == listeners_.end() ? 0 : found->second.size();
}

bool EventDispatcher::dispatchEvent(Event& event)
{
    // Set even when nobody listens, so the caller can rely on it afterwards.
    event.target_ = this;
    auto found = listeners_.find(event.type());
    if (found == listeners_.end())
        return !event.isDefaultPrevented();
    // A listener added during this dispatch is not in the copy and first hears the next event.
    const auto snapshot = found->second;  // copies the shared entries, not the listeners
    const LifeRef self = life();
    for (const auto& entry : snapshot) {
        if (self.expired())
            break;  // a listener destroyed the dispatcher
        if (entry->removed || !entry->listener.callable())
            continue;
        guarded("EventDispatcher::dispatchEvent(" + event.type() + ")", [&] { entry->listener(event); });
    }
    // Reads only the event, since the dispatcher itself may be gone by now.
    return !event.isDefaultPrevented();
}

}  // namespace rt
