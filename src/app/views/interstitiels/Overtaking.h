#pragma once

#include "toolkit/utils/SingleInstance.h"
#include "views/interstitiels/RankingInterstitiel.h"

// The overtake announcement: the user has passed the person now right behind (`next_user`).
class Overtaking : public RankingInterstitiel {
public:
    static constexpr const char* SECOND_INSTANCE_ERROR = "Overtaking already exists.";

    Overtaking() : RankingInterstitiel(true) {}

    // `ranking`: the RankingNeighbours record of the ranking_classement reply.
    static void show(ComponentCallback callback, const rt::Record& ranking) { Single::instance().play(std::move(callback), ranking); }
    static Overtaking* existing() { return Single::existing(); }
    static void dispose() { Single::dispose(); }

private:
    using Single = SingleInstance<Overtaking>;
    Single::Claim claim_{this};
};
