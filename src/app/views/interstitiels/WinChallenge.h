#pragma once

#include "views/interstitiels/ChallengeInterstitiel.h"
#include "toolkit/utils/SingleInstance.h"

// The won-challenge announcement, for a winner or (`alert_type` "win_challenge_creator") for the challenge's creator, quoting the challenge's subtitle.
class WinChallenge : public ChallengeInterstitiel {
public:
    static constexpr const char* SECOND_INSTANCE_ERROR = "WinChallenge already exists.";

    WinChallenge();

    static void show(ComponentCallback callback, const std::string& subtitle, const rt::Record& infos);
    // The instance of the runs so far, or nullptr before the first.
    static WinChallenge* existing() { return Single::existing(); }
    static void dispose() { Single::dispose(); }

private:
    using Single = SingleInstance<WinChallenge>;
    Single::Claim claim_{this};
};
