#pragma once

#include "toolkit/utils/SingleInstance.h"
#include "views/interstitiels/RankingInterstitiel.h"

// The undertake announcement: a person (`prev_user`) has passed the user and is now right ahead.
class Undertaking : public RankingInterstitiel {
public:
    static constexpr const char* SECOND_INSTANCE_ERROR = "Undertaking already exists.";

    Undertaking() : RankingInterstitiel(false) {}

    // `ranking`: the RankingNeighbours record of the ranking_classement reply.
    static void show(ComponentCallback callback, const rt::Record& ranking) { Single::instance().play(std::move(callback), ranking); }
    static Undertaking* existing() { return Single::existing(); }
    static void dispose() { Single::dispose(); }

private:
    using Single = SingleInstance<Undertaking>;
    Single::Claim claim_{this};
};
