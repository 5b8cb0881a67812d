#pragma once

#include "views/screens/screenManager/Route.h"

// The product list's way on to what a product leads to: its actions, the people
// behind its count, or the ranking of people for it, by the list's context (the
// report's `context`) and the viewer.
namespace routes {

// The report came from the product list in one of `contexts`.
Condition productListIn(std::initializer_list<const char*> contexts);

// The user list of the people of the viewer's group or circle who recorded the
// product, at `level` with the role flags CEO, GRP, TL, DC.
Setter productUsers(int level, std::array<int, 4> flags);
// The actions holding the product in the viewer's own team.
Setter productActions();
// The ranking of people for the product, at `level`; 0 takes the level of the
// viewer's role (the head 2, or 3 by groups, a group manager 2, the others 1).
Setter productRanking(int level);

}  // namespace routes
