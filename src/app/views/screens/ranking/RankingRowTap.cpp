/*
 * Decides what a tap on a ranking row reports, from where it fell, the tapped person's role and
 * the viewer's rights. Both type functions test the avatar zone first and the role after it, and
 * both leave the question of a rep's actions to mayOpenActions. The viewer is passed in as plain
 * strings, which signedIn fills from the current user.
 */
#include "views/screens/ranking/RankingRowTap.h"

#include "data/User.h"
#include "views/screens/ranking/RankingEntry.h"

#include "runtime/text/TextCase.h"

namespace RankingRowTap {

namespace {

std::string roleOf(const rt::Record& person)
{
    return rt::upperCase(RankingEntry::textOf(person, "role"));
}

bool isViewer(const Viewer& viewer, const rt::Record& person)
{
    // A viewer without a token matches nobody; otherwise a person without one would compare equal
    // to him.
    return !viewer.userToken.empty() && RankingEntry::textOf(person, "user_token") == viewer.userToken;
}

}  // namespace

Viewer Viewer::signedIn()
{
    // Missing values become empty text, which the checks below treat as no right at all.
    return {rt::upperCase(User::ROLE().value_or("")), User::USER_TOKEN(), User::TEAM_TOKEN().value_or(""),
            User::GROUP_TOKEN().value_or("")};
}

bool mayOpenActions(const Viewer& viewer, const rt::Record& rep)
{
    const auto same = [&](const std::string& own, const char* key) {
        // An empty own token gives no right, even when the rep's field is empty or missing too.
        return !own.empty() && RankingEntry::textOf(rep, key) == own;
    };
    if (viewer.role == "CEO")
        return true;
    if (viewer.role == "GRP")
        return same(viewer.groupToken, "group_token");
    if (viewer.role == "TL")
        return same(viewer.teamToken, "team_token");
    if (viewer.role == "DC")
        return same(viewer.userToken, "user_token");
    return false;
}

std::string rankingOneType(const Viewer& viewer, const rt::Record& person, double designX)
{
    // The limit itself belongs to the row: 149.9 opens the profile, 150 goes on to the role.
    if (designX < AVATAR_ZONE)
        return CLICK_ITEM_PROFILE;
    if (roleOf(person) == "DC")
        return mayOpenActions(viewer, person) ? CLICK_ITEM_ACTIONS : CLICK_ITEM_PROFILE;
    return CLICK_ITEM;
}

std::string rankingTwoType(const Viewer& viewer, const rt::Record& person, const std::string& context,
                           double designX)
{
    if (designX < AVATAR_ZONE)
        return CLICK_ITEM_PROFILE;
    const std::string role = roleOf(person);
    if (role == "DC")
        return context == "by_all_delegues" && mayOpenActions(viewer, person) ? CLICK_ITEM_ACTIONS
                                                                              : CLICK_ITEM_PROFILE;
    // A group manager who taps another group's row here gets the profile, and his own row drills
    // down. In other contexts the row drills down for everyone.
    if (role == "GRP" && viewer.role != "CEO" && context == "by_all_delegues_by_region")
        return isViewer(viewer, person) ? CLICK_ITEM : CLICK_ITEM_PROFILE;
    if (role == "TL" && viewer.role != "CEO" && viewer.role != "GRP" && context == "by_all_delegues_by_team")
        return isViewer(viewer, person) ? CLICK_ITEM : CLICK_ITEM_PROFILE;
    return CLICK_ITEM;
}

}  // namespace RankingRowTap
