/*
 * Moves one shared pool clip on and off the stage. raise returns the depth the layer had and
 * giveBack takes that number to undo the move, so the caller keeps it in between. Nothing is
 * cached here: clip, pool and stage are asked again at each call.
 */
#include "views/alertBox/DimLayer.h"

#include "toolkit/blittingAPI/display/clipPooler/ClipPooler.h"
#include "toolkit/system/AppStage.h"

#include "runtime/app/Runtime.h"

ClipPtr DimLayer::clip()
{
    return ClipPooler::clip(POOL_INDEX);
}

bool DimLayer::isUp()
{
    const ClipPtr layer = clip();
    return layer && layer->displayListParent() != nullptr;
}

int DimLayer::raise()
{
    const ClipPtr layer = clip();
    rt::Stage* stage = AppStage::stage();
    if (!layer || !stage)
        return OFF_STAGE;
    // Read before addToDisplayList below moves the layer, or the old depth would be lost.
    const int depth = layer->displayListParent() == stage ? layer->displayListIndex() : OFF_STAGE;
    rt::juggler().killTweensOf(*layer);
    layer->setWidth(stage->fullScreenWidth());
    layer->setHeight(stage->fullScreenHeight());
    layer->setAlpha(1);
    layer->addToDisplayList(*stage);
    return depth;
}

void DimLayer::giveBack(int depth)
{
    const ClipPtr layer = clip();
    rt::Stage* stage = AppStage::stage();
    if (!layer)
        return;
    rt::juggler().killTweensOf(*layer);
    if (depth == OFF_STAGE || !stage)
        layer->removeFromDisplayList();
    else
        layer->addToDisplayList(*stage, depth);
    layer->setAlpha(1);
}

void DimLayer::remove()
{
    giveBack(OFF_STAGE);
}
