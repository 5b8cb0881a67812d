#pragma once

#include "toolkit/utils/SingleInstance.h"
#include "views/interstitiels/CentredInterstitiel.h"

#include "runtime/core/Record.h"

// The record announcement: the user's own record, another person's (with that person's picture), or records over several periods, listed one per line.
class RecordInterstitiel : public CentredInterstitiel {
public:
    static constexpr const char* SECOND_INSTANCE_ERROR = "RecordInterstitiel already exists.";

    RecordInterstitiel();

    // `params`: the alert's AnnouncementParams.
    static void show(ComponentCallback callback, const rt::Record& params);
    static RecordInterstitiel* existing() { return Single::existing(); }
    static void dispose() { Single::dispose(); }

private:
    using Single = SingleInstance<RecordInterstitiel>;
    void play(ComponentCallback callback, const rt::Record& params);
    Single::Claim claim_{this};
};
