/*
 * Sets up the shared challenge announcement with the symbols and result type of a lost challenge;
 * `show` replays the single instance with a text built from the subtitle.
 */
#include "views/interstitiels/LooseChallenge.h"

#include "views/interstitiels/AnnouncementTexts.h"

LooseChallenge::LooseChallenge()
    : ChallengeInterstitiel({"BgInterstLooseChallengeGraph", "LooseChallengeGraph", "TextLooseChallengeGraph", "text_txt",
                             "loose_challenge", true, 200})
{
}

void LooseChallenge::show(ComponentCallback callback, const std::string& subtitle, const rt::Record& infos)
{
    Single::instance().play(std::move(callback), infos, AnnouncementTexts::looseChallenge(subtitle));
}
