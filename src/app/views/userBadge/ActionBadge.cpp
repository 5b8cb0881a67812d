/*
 * Shows a single filter label by filling the symbol's text and handing the motion to the shared
 * drop-in badge.
 */
#include "views/userBadge/ActionBadge.h"

#include "models/UserRecord.h"
#include "toolkit/system/AppStage.h"

#include "runtime/display/TextField.h"

void ActionBadge::show(rt::Record data, int displayListIndex, double posY)
{
    const std::string label = UserRecord(data).text("label").value_or("");
    if (label.empty())
        return;
    data["displayListIndex"] = displayListIndex;
    DropInBadge& badge = actionBadge().badge_;
    if (badge.isDown())
        return;
    // Goes first because symbol() builds the clip that the next line dereferences.
    badge.symbol().text("label_txt")->setText(label);
    badge.clip()->data = std::move(data);
    // A given posY is already in screen pixels; only the default, in design units, is scaled.
    badge.dropIn(posY >= 0 ? posY : DropInBadge::DEFAULT_DESTINATION * AppStage::scale(), displayListIndex);
}

void ActionBadge::hide()
{
    if (ActionBadge* self = Single::existing())
        self->badge_.fadeOut();
}

void ActionBadge::addToDisplayList(rt::DisplayObjectContainer& displayTarget, int displayListIndex)
{
    if (ActionBadge* self = Single::existing(); self && self->badge_.clip())
        self->badge_.clip()->addToDisplayList(displayTarget, displayListIndex);
}
