#pragma once

#include "views/screens/screenManager/Route.h"

#include <optional>

namespace routes {

// How the objectives' general choice is made.
enum class GeneralChoice {
    // From the chooser on screen: the target goes back to it when job functions are on.
    FromChooser,
    // Forced by the side menu without the chooser: back leads to the dashboard.
    FromMenu,
};

// The objectives' general choice: a rep's or team leader's team percentages, or the
// objectives user list of a manager, at the level of the viewer's role.
std::optional<Step> objectifsGeneral(const RouteInput& in, GeneralChoice made);

}  // namespace routes
