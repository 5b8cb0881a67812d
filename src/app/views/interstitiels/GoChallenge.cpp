/*
 * Supplies the new-challenge look and text to the shared challenge screen, and plays it on the
 * class's single instance.
 */
#include "views/interstitiels/GoChallenge.h"

#include "views/interstitiels/AnnouncementTexts.h"

// With `headlineFirst` false the button reads "GO" and the background does not rise, so its
// distance is 0.
GoChallenge::GoChallenge()
    : ChallengeInterstitiel({"BgInterstOpenChallengeGraph", "GoChallengeGraph", "TextOpenChallengeGraph", "texte_txt",
                             "go_challenge", false, 0})
{
}

void GoChallenge::show(ComponentCallback callback, const rt::Record& infos)
{
    Single::instance().play(std::move(callback), infos, AnnouncementTexts::goChallenge());
}
