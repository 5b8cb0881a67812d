/*
 * Puts a returning row on the stage; without a stage, nothing happens.
 */
#include "views/list/ScrollHost.h"

#include "toolkit/system/AppStage.h"

void ScrollHost::putBack(Clip& row)
{
    if (rt::Stage* stage = AppStage::stage())
        row.addToDisplayList(*stage);
}
