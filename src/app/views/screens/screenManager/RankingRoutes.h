#pragma once

#include "views/screens/screenManager/Route.h"

#include <optional>

// The state-dependent routes of the two rankings of people: the drill-down into a
// tapped row, the climb back, and a rep's actions. Each reads the viewer, the report
// and the ranking's own state (`context`, `level`, `histo`, `previousScreen`).
namespace routes {

enum class Ranking { One, Two };

// "click_item": the level below the row, the row's profile, or nothing.
std::optional<Step> rankingDrill(Ranking ranking, const RouteInput& in);
// "click_back": the level above, or out of the ranking at its top.
std::optional<Step> rankingClimb(Ranking ranking, const RouteInput& in);
// "click_item_actions": the list of that rep's actions.
std::optional<Step> rankingActions(Ranking ranking, const RouteInput& in);

// The general ranking's first level for the viewer's role.
int generalRankingLevel(const Viewer& viewer);

}  // namespace routes
