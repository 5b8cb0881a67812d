#pragma once

#include "toolkit/utils/SingleInstance.h"
#include "views/interstitiels/CentredInterstitiel.h"

#include "runtime/core/Record.h"

// The team leader's announcement of a rep (or several) at 100 % of the objective: the rep's picture, the name (or "Check it!!!" for several) and a text.
class ObjectifInterstitielTlDc : public CentredInterstitiel {
public:
    static constexpr const char* SECOND_INSTANCE_ERROR = "ObjectifInterstitielTlDc already exists.";

    ObjectifInterstitielTlDc();

    // `params`: the alert's AnnouncementParams.
    static void show(ComponentCallback callback, const rt::Record& params);
    static ObjectifInterstitielTlDc* existing() { return Single::existing(); }
    static void dispose() { Single::dispose(); }

private:
    using Single = SingleInstance<ObjectifInterstitielTlDc>;
    void play(ComponentCallback callback, const rt::Record& params);
    Single::Claim claim_{this};
};
