#include "views/shared/DashboardPresence.h"

std::weak_ptr<Clip>& DashboardPresence::current()
{
    static std::weak_ptr<Clip> backdrop;
    return backdrop;
}

void DashboardPresence::enter(const std::shared_ptr<Clip>& backdrop)
{
    current() = backdrop;
}

void DashboardPresence::leave(const Clip& backdrop)
{
    if (current().lock().get() == &backdrop)
        current().reset();
}

bool DashboardPresence::atRest()
{
    return atRest(current().lock().get());
}

std::set<const void*>& DashboardPresence::countingKinds()
{
    static std::set<const void*> kinds;
    return kinds;
}

void DashboardPresence::setCounting(const void* kind, bool counting)
{
    if (counting)
        countingKinds().insert(kind);
    else
        countingKinds().erase(kind);
}
