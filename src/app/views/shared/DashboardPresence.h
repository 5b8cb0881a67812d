#pragma once

#include "toolkit/blittingAPI/display/Clip.h"
#include "toolkit/utils/SingleInstance.h"

#include <memory>
#include <set>

// Whether the signed-in user's dashboard stands at rest on screen: shown, not
// sliding and not pushed aside by the side menu, that is, its backdrop exactly at
// x 0. The message badge and the announcements act only then, and the badge
// waits while the dashboard's figures count. The dashboard holds the presence of
// its backdrop from its making to its destroy; the statics act on the last presence
// made, and without one the dashboard is neither at rest nor counting.
class DashboardPresence {
public:
    explicit DashboardPresence(const std::shared_ptr<Clip>& backdrop) : backdrop_(backdrop) {}

    // True while the presence's backdrop stands exactly at x 0.
    static bool atRest();
    // The same test for one backdrop (nullptr is never at rest).
    static bool atRest(const Clip* backdrop) { return backdrop && backdrop->x() == 0; }

    // Whether a kind of the dashboard's figure blocks is counting: the message badge's
    // bounce waits until none is.
    static void setCounting(const void* kind, bool counting);
    static bool counting();

private:
    std::weak_ptr<Clip> backdrop_;
    std::set<const void*> countingKinds_;
    SingleInstance<DashboardPresence>::LastBuilt claim_{this};
};
