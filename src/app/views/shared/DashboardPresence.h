#pragma once

#include "toolkit/blittingAPI/display/Clip.h"

#include <memory>
#include <set>

// Whether the signed-in user's dashboard stands at rest on screen: shown, not
// sliding and not pushed aside by the side menu, that is, its backdrop exactly at
// x 0. The message badge and the announcements act only then, and the badge
// waits while the dashboard's figures count. The dashboard enters
// its backdrop when it is made and leaves at its destroy.
class DashboardPresence {
public:
    static void enter(const std::shared_ptr<Clip>& backdrop);
    // Nothing when another backdrop has entered since.
    static void leave(const Clip& backdrop);

    // True while an entered backdrop stands exactly at x 0.
    static bool atRest();
    // The same test for one backdrop (nullptr is never at rest).
    static bool atRest(const Clip* backdrop) { return backdrop && backdrop->x() == 0; }

    // Whether a kind of the dashboard's figure blocks is counting: the message badge's
    // bounce waits until none is.
    static void setCounting(const void* kind, bool counting);
    static bool counting() { return !countingKinds().empty(); }

private:
    static std::weak_ptr<Clip>& current();
    static std::set<const void*>& countingKinds();
};
