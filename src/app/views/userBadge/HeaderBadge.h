#pragma once

#include "toolkit/utils/SingleInstance.h"
#include "views/userBadge/DropInBadge.h"

#include "runtime/core/Lifetime.h"

#include <string>

// A title line under the screen's header, upper-cased, dropped in like the other
// badges. Not tappable.
class HeaderBadge : public rt::Trackable {
public:
    static constexpr const char* SECOND_INSTANCE_ERROR = "HeaderBadge existe déjà";
    static constexpr const char* SYMBOL = "HeaderBadgeGraph";

    // Fails with SECOND_INSTANCE_ERROR while an instance exists.
    HeaderBadge() = default;

    static HeaderBadge& headerBadge() { return Single::instance(); }
    // The instance, or nullptr while none is made.
    static HeaderBadge* existing() { return Single::existing(); }
    // Forgets the instance: for the end of the runtime it draws on.
    static void dispose() { Single::dispose(); }

    // Drops in `textTitle` upper-cased at `displayListIndex` of the stage (on top for
    // -1), to `destY` design units (100 when negative). Nothing while a badge is
    // down: that one stays as it is, depth included.
    static void show(const std::string& textTitle, int displayListIndex = -1, double destY = -1);
    // Fades the badge out and destroys it; nothing while none is up.
    static void hide();

    const ClipPtr& clip() const { return badge_.clip(); }
    const std::string& title() const { return title_; }

private:
    using Single = SingleInstance<HeaderBadge>;

    DropInBadge badge_{SYMBOL};
    std::string title_;

    Single::Claim claim_{this};
};
