#pragma once

#include "toolkit/utils/SingleInstance.h"
#include "views/interstitiels/CentredInterstitiel.h"

#include "runtime/core/Record.h"

// The own-objective announcement: the user's or the team's objective reached 50, 75 or 100 %, one text over a background chosen by the percentage.
class ObjectifInterstitiel : public CentredInterstitiel {
public:
    static constexpr const char* SECOND_INSTANCE_ERROR = "ObjectifInterstitiel already exists.";

    ObjectifInterstitiel();

    // `params`: the alert's AnnouncementParams.
    static void show(ComponentCallback callback, const rt::Record& params);
    static ObjectifInterstitiel* existing() { return Single::existing(); }
    static void dispose() { Single::dispose(); }

private:
    using Single = SingleInstance<ObjectifInterstitiel>;
    void play(ComponentCallback callback, const rt::Record& params);
    Single::Claim claim_{this};
};
