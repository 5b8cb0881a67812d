#include "toolkit/blittingAPI/destroy/Destroy.h"

#include "toolkit/eventManager/EventManager.h"

#include "runtime/display/DisplayObjectContainer.h"

void Destroy::doIt(rt::Trackable& object)
{
    EventManager::killAllFromSubscriber(object);
    if (auto* target = dynamic_cast<rt::EventDispatcher*>(&object))
        EventManager::killAllFromTarget(*target);
    if (auto* display = dynamic_cast<rt::DisplayObject*>(&object))
        if (auto* parent = display->parent())
            parent->removeChild(*display);
}
