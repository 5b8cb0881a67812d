/*
 * Renders the event as text; null data prints as "null", and the event phase is fixed text.
 */
#include "toolkit/gestureAPI/events/GestureEvent.h"

#include "toolkit/gestureAPI/data/GestureData.h"

std::string GestureEvent::toString() const
{
    return "[GestureEvent type=\"" + type() + "\" data=" + (data ? data->toString() : "null") +
           " bubbles=" + (bubbles ? "true" : "false") + " cancelable=" + (cancelable() ? "true" : "false") +
           " eventPhase=2]";
}
