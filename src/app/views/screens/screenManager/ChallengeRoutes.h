#pragma once

#include "views/screens/screenManager/Route.h"

// The creation wizard's steps that carry its results into the form.
namespace routes {

// A new challenge of `teamType`: the form with the creator's tokens, back to the chooser.
Setter newChallenge(const char* teamType);

// The objective step's OK: its three numbers and the objective they make set on the
// form, then the product step.
std::optional<Step> objectiveChosen(const RouteInput& in);

// The product step's OK (with its selection) or back (with none): the form again,
// from the left.
Plan productsChosen(bool withSelection);

}  // namespace routes
