#pragma once

#include "views/screens/screenManager/Route.h"

#include <vector>

namespace routes {

// Every route of the signed-in app, by source screen. Sources that are widgets:
// "Menu" (the side menu), "HomeButton" (the home corner), "UserBadge".
const std::vector<Route>& routeTable();

// The first row of `source` and `type` whose condition holds, or nullptr.
const Route* findRoute(const std::string& source, const std::string& type, const RouteInput& in);

}  // namespace routes
