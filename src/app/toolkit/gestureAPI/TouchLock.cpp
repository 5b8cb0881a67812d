/*
 * Keeps a set of holder addresses and, whenever hold or release changes it, switches the
 * recogniser to match whether the set is empty.
 */
#include "toolkit/gestureAPI/TouchLock.h"

#include "toolkit/gestureAPI/Gesture.h"

std::set<const void*>& TouchLock::held()
{
    static std::set<const void*> holders;
    return holders;
}

void TouchLock::hold(const void* holder)
{
    held().insert(holder);
    apply();
}

void TouchLock::release(const void* holder)
{
    // A release by someone who holds nothing stops here; going on to apply with an empty set would
    // activate the recogniser for no reason.
    if (held().erase(holder) > 0)
        apply();
}

bool TouchLock::heldBy(const void* holder)
{
    return held().count(holder) > 0;
}

std::size_t TouchLock::holders()
{
    return held().size();
}

void TouchLock::reset()
{
    held().clear();
}

void TouchLock::apply()
{
    if (!Gesture::gesture())
        return;  // before the recogniser starts there is no touch to switch
    if (held().empty())
        Gesture::activate();
    else
        Gesture::deactivate();
}
