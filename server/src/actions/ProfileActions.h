#pragma once

namespace server {

class ActionRouter;
struct ActionContext;

// user_update (a member's own profile fields), user_maxime (the caller's motto) and
// user_objectif (a manager sets the objective of a rep in the manager's scope).
void addProfileActions(ActionRouter& router, const ActionContext& context);

}  // namespace server
