/*
 * Runs the won-challenge announcement by giving the shared challenge base its symbols and settings
 * once, at construction, and the finished text at each run.
 */
#include "views/interstitiels/WinChallenge.h"

#include "views/interstitiels/AnnouncementTexts.h"

WinChallenge::WinChallenge()
    : ChallengeInterstitiel({"BgInterstWinChallengeGraph", "WinChallengeGraph", "TextWinChallengeGraph", "text_txt",
                             "win_challenge", true, 300})
{
}

void WinChallenge::show(ComponentCallback callback, const std::string& subtitle, const rt::Record& infos)
{
    Single::instance().play(std::move(callback), infos, AnnouncementTexts::winChallenge(infos, subtitle));
}
