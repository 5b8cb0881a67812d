#pragma once

namespace server {

class ActionRouter;
struct ActionContext;

// user_access (sign-in with an access code) and user_infos (a member's record).
void addUserActions(ActionRouter& router, const ActionContext& context);

}  // namespace server
