#pragma once

#include "runtime/core/Record.h"

#include <string>

// Which report a tap on a ranking row makes, by the tapped person and the viewer
// (the signed-in user).
namespace RankingRowTap {

inline constexpr const char* CLICK_ITEM_PROFILE = "click_item_profile";
inline constexpr const char* CLICK_ITEM_ACTIONS = "click_item_actions";
inline constexpr const char* CLICK_ITEM = "click_item";

// Design units from a row's left edge: taps left of it (the avatar and the rank) open
// the person's profile.
inline constexpr double AVATAR_ZONE = 150;

// Who is signed in: role in upper case and own tokens.
struct Viewer {
    std::string role;
    std::string userToken;
    std::string teamToken;
    std::string groupToken;

    // The signed-in user.
    static Viewer signedIn();
};

// The viewer may open the rep's actions: the head; the group manager of the rep's
// group; the team leader of the rep's team; the rep himself.
bool mayOpenActions(const Viewer& viewer, const rt::Record& rep);

// The first ranking: the avatar zone gives the profile; a rep gives the actions when
// the viewer may open them, else the profile; everyone else drills down.
std::string rankingOneType(const Viewer& viewer, const rt::Record& person, double designX);

// The second ranking, in `context`: the avatar zone gives the profile; a rep gives the
// actions only in "by_all_delegues" and for the viewers that may open them; in the
// region (team) ranking a group manager's (team leader's) row drills down for the
// head (head and group managers) and for the person himself, else opens the profile.
std::string rankingTwoType(const Viewer& viewer, const rt::Record& person, const std::string& context,
                           double designX);

}  // namespace RankingRowTap
