#pragma once

namespace server {

class ActionRouter;
struct ActionContext;

// user_listv3 (the people a selector may offer) and fonction_list (the circle's job
// functions), for the caller's own circle only.
void addSelectorActions(ActionRouter& router, const ActionContext& context);

}  // namespace server
