/*
 * Passes collection hints to the runtime's services; without a runtime they do nothing.
 */
#include "toolkit/system/Garbage.h"

#include "runtime/app/Runtime.h"
#include "runtime/services/AppServices.h"

void Garbage::clean()
{
    if (rt::Runtime::exists())
        rt::Runtime::current().services().collectGarbage();
}

void Garbage::cleanIfNecessary()
{
    clean();
}
