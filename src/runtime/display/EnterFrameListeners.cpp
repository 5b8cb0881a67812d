/*
 * Keeps weak references to display objects and dispatches the frame event to them, dropping dead
 * and silent ones before each broadcast.
 */
#include "display/EnterFrameListeners.h"

#include "runtime/display/DisplayObject.h"
#include "runtime/events/EventTypes.h"

#include <algorithm>

namespace rt::detail {

void EnterFrameListeners::add(std::weak_ptr<DisplayObject> object)
{
    // Two weak pointers share an owner when neither orders before the other, so no object needs
    // locking to be compared.
    auto same = [&](const std::weak_ptr<DisplayObject>& o) { return !o.owner_before(object) && !object.owner_before(o); };
    if (object.expired() || std::any_of(objects_.begin(), objects_.end(), same))
        return;
    objects_.push_back(std::move(object));
}

bool EnterFrameListeners::anyListening()
{
    std::erase_if(objects_, [](const auto& o) {
        auto object = o.lock();
        return !object || !object->hasEventListener(events::ENTER_FRAME);
    });
    return !objects_.empty();
}

void EnterFrameListeners::broadcast()
{
    if (!anyListening())
        return;
    // Listeners may add to objects_ while the loop runs; an object added now waits for the next
    // broadcast.
    const auto snapshot = objects_;
    for (const auto& weak : snapshot)
        if (auto object = weak.lock()) {
            Event event(events::ENTER_FRAME);
            object->dispatchEvent(event);
        }
}

}  // namespace rt::detail
