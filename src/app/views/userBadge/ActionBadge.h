#pragma once

#include "toolkit/utils/SingleInstance.h"
#include "views/userBadge/DropInBadge.h"

#include "runtime/core/Lifetime.h"
#include "runtime/core/Record.h"
#include "runtime/display/DisplayObjectContainer.h"

// One line under the screen's header naming what the list below is filtered by
// (an action type, a job function), dropped in like the other badges. Not tappable.
class ActionBadge : public rt::Trackable {
public:
    static constexpr const char* SECOND_INSTANCE_ERROR = "ActionBadge existe déjà";
    static constexpr const char* SYMBOL = "ActionBadgeGraph";

    // Fails with SECOND_INSTANCE_ERROR while an instance exists.
    ActionBadge() = default;

    static ActionBadge& actionBadge() { return Single::instance(); }
    // The instance, or nullptr while none is made.
    static ActionBadge* existing() { return Single::existing(); }
    // Forgets the instance: for the end of the runtime it draws on.
    static void dispose() { Single::dispose(); }

    // Drops in `data.label`, in its own letter case, at `displayListIndex` of the
    // stage (on top for -1), to `posY` screen pixels (100 design units when
    // negative). Nothing when the label is missing or empty, nor while a badge is
    // down: that one stays as it is, depth included.
    static void show(rt::Record data, int displayListIndex = -1, double posY = -1);
    // Fades the badge out and destroys it; nothing while none is up.
    static void hide();
    // Puts the badge that is up into `displayTarget` at `displayListIndex` (on top for
    // -1 or out of range): for a screen that re-layered its own parts.
    static void addToDisplayList(rt::DisplayObjectContainer& displayTarget, int displayListIndex = -1);

    const ClipPtr& clip() const { return badge_.clip(); }

private:
    using Single = SingleInstance<ActionBadge>;

    DropInBadge badge_{SYMBOL};

    Single::Claim claim_{this};
};
