#include "events/NetworkDataManagerEvent.h"

std::string NetworkDataManagerEvent::toString() const
{
    return "[NetworkDataManagerEvent type=\"" + type() + "\" data=" + data.dump() +
           " bubbles=" + (bubbles ? "true" : "false") + " cancelable=" + (cancelable() ? "true" : "false") +
           " eventPhase=2]";
}
