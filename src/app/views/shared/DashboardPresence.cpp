/*
 * Answers from the last presence made, through statics that never create one.
 */
#include "views/shared/DashboardPresence.h"

namespace {

using Single = SingleInstance<DashboardPresence>;

}  // namespace

bool DashboardPresence::atRest()
{
    const DashboardPresence* presence = Single::existing();
    // The locked pointer lives until the test returns; an expired backdrop locks to nullptr and
    // gives false.
    return presence && atRest(presence->backdrop_.lock().get());
}

void DashboardPresence::setCounting(const void* kind, bool counting)
{
    DashboardPresence* presence = Single::existing();
    if (!presence)
        return;
    // Kinds form a set, so repeated starts of one kind end with a single stop.
    if (counting)
        presence->countingKinds_.insert(kind);
    else
        presence->countingKinds_.erase(kind);
}

bool DashboardPresence::counting()
{
    const DashboardPresence* presence = Single::existing();
    return presence && !presence->countingKinds_.empty();
}
