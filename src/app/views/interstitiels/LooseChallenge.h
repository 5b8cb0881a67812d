#pragma once

#include "views/interstitiels/ChallengeInterstitiel.h"
#include "toolkit/utils/SingleInstance.h"

// The lost-challenge announcement, quoting the challenge's subtitle.
class LooseChallenge : public ChallengeInterstitiel {
public:
    static constexpr const char* SECOND_INSTANCE_ERROR = "LooseChallenge already exists.";

    LooseChallenge();

    static void show(ComponentCallback callback, const std::string& subtitle, const rt::Record& infos);
    // The instance of the runs so far, or nullptr before the first.
    static LooseChallenge* existing() { return Single::existing(); }
    static void dispose() { Single::dispose(); }

private:
    using Single = SingleInstance<LooseChallenge>;
    Single::Claim claim_{this};
};
