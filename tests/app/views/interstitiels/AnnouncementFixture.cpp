/*
 * Finds the announcement that is running, by asking each announcement class in turn for its
 * instance.
 */
#include "AnnouncementFixture.h"

#include "views/interstitiels/GoChallenge.h"
#include "views/interstitiels/LooseChallenge.h"
#include "views/interstitiels/ObjectifInterstitiel.h"
#include "views/interstitiels/ObjectifInterstitielTlDc.h"
#include "views/interstitiels/Overtaking.h"
#include "views/interstitiels/PodiumInterstitiel.h"
#include "views/interstitiels/RecordInterstitiel.h"
#include "views/interstitiels/Undertaking.h"
#include "views/interstitiels/WinChallenge.h"

namespace {

// Gives null both when no instance exists and when it is idle, so an instance left over from an
// earlier announcement does not count.
template <class Announcement>
InterstitielFrame* running()
{
    Announcement* made = Announcement::existing();
    return made && made->state() != InterstitielFrame::State::Idle ? made : nullptr;
}

}  // namespace

// The first one running in the order of the list wins, and null means none is. An announcement
// class missing from the list would not be found.
InterstitielFrame* AnnouncementFixture::playing()
{
    for (InterstitielFrame* frame :
         {running<GoChallenge>(), running<WinChallenge>(), running<LooseChallenge>(), running<Overtaking>(),
          running<Undertaking>(), running<ObjectifInterstitiel>(), running<ObjectifInterstitielTlDc>(),
          running<RecordInterstitiel>(), running<PodiumInterstitiel>()})
        if (frame)
            return frame;
    return nullptr;
}
