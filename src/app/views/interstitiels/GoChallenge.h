#pragma once

#include "views/interstitiels/ChallengeInterstitiel.h"
#include "toolkit/utils/SingleInstance.h"

// The new-challenge announcement: the label of a challenge just launched under the creator's picture; its button ("GO") leads to the challenge list.
class GoChallenge : public ChallengeInterstitiel {
public:
    static constexpr const char* SECOND_INSTANCE_ERROR = "GoChallenge already exists.";

    GoChallenge();

    static void show(ComponentCallback callback, const rt::Record& infos);
    // The instance of the runs so far, or nullptr before the first.
    static GoChallenge* existing() { return Single::existing(); }
    static void dispose() { Single::dispose(); }

private:
    using Single = SingleInstance<GoChallenge>;
    Single::Claim claim_{this};
};
