#pragma once

#include "views/screens/screenManager/Route.h"

#include <optional>

// The drill-down user list's two state-dependent routes. The list's state, as the
// rules read and write it: the ten fields of a step (`period`, `level`, the four role
// flags, `teamToken`, `groupToken`, `circleToken`, `context`), `userBadgeData`,
// `actionsData`, `previousScreen`, and `historique`, the stack of
// [step, badge] pairs that only the routes push and pop.
namespace routes {

// "click_back": the step above from the history, else the list's link, the
// objectives chooser or the dashboard.
std::optional<Step> userListBack(const RouteInput& in);
// "click_item": one level down, or out to the tapped person's actions, form or
// objectives.
std::optional<Step> userListDrill(const RouteInput& in);

// The ten fields of a step, as the list holds them.
rt::Record userListStep(const rt::Record& list);

}  // namespace routes
