#include "views/list/ScrollHost.h"

#include "Main.h"

void ScrollHost::putBack(Clip& row)
{
    if (rt::Stage* stage = Main::stage())
        row.addToDisplayList(*stage);
}
