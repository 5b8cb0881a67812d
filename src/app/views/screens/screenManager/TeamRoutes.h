#pragma once

#include "views/screens/screenManager/Route.h"

#include <optional>

// The member list's routes. The list's state, as the rules read and write it: `level`,
// the four role flags, `teamToken`, `groupToken`, `circleToken`, `period`,
// `headerData` (the person shown as the badge) and `histo`, the navigation's memory of
// the rows drilled into (at 3 the group manager, at 2 the team leader).
namespace routes {

// The side menu's "team": the viewer's own level of the organisation.
rt::Record teamFromMenu(const RouteInput& in);

// The list left is at `level`.
Condition teamAt(int level);
// A manager's list of reps under a team leader: back climbs to the team leaders.
extern const Condition teamUnderALeader;
// The head's team leaders under a group manager: back climbs to the group managers.
extern const Condition teamUnderAGroupManager;

// "click_back", up to the team leaders of the leader's group, the group manager gone
// through as the badge.
std::optional<Step> teamUpToLeaders(const RouteInput& in);
// "click_back", up to the circle's group managers.
std::optional<Step> teamUpToGroupManagers(const RouteInput& in);
// "click_back" otherwise: the dashboard, the list's level 0.
std::optional<Step> teamToDashboard(const RouteInput& in);
// "click_item" at levels 3 and 2: one level down into the row's group or team, the
// row as the badge and remembered.
std::optional<Step> teamDrill(const RouteInput& in);

// The report's tokens for a member form, with the list as the form's way back.
Setter memberForm(const char* form);

}  // namespace routes
