/*
 * Keeps an ordered list of gesture types without repeats, which callers extend, shorten and query
 * by exact text.
 */
#include "toolkit/gestureAPI/filterEvents/FilterEvents.h"

#include "toolkit/gestureAPI/events/GestureEvent.h"

#include <algorithm>

FilterEvents::FilterEvents() : types_(GestureEvent::ALL.begin(), GestureEvent::ALL.end()) {}

FilterEvents::FilterEvents(std::initializer_list<std::string> types)
{
    if (types.size() > 0 && types.begin()->empty()) {
        types_.push_back("");
        return;
    }
    // Each type goes through addTypeEvent, which drops unknown names and repeats: {TAP, "other",
    // TAP, SWIPE} leaves TAP, SWIPE.
    for (const auto& type : types)
        addTypeEvent(type);
}

bool FilterEvents::addTypeEvent(const std::string& type)
{
    if (!GestureEvent::isGestureType(type) || passes(type))
        return false;
    types_.push_back(type);
    return true;
}

bool FilterEvents::removeTypeEvent(const std::string& type)
{
    auto it = std::find(types_.begin(), types_.end(), type);
    if (it == types_.end())
        return false;
    // Erasing one entry is enough, since addTypeEvent never stores a type twice.
    types_.erase(it);
    return true;
}

bool FilterEvents::passes(const std::string& type) const
{
    return !type.empty() && std::find(types_.begin(), types_.end(), type) != types_.end();
}
