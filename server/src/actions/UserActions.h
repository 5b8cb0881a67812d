#pragma once

namespace server {

class ActionRouter;
struct ActionContext;

// user_access (sign-in with an access code), user_infos (a member's record) and
// team_leader (the leader of a team of the caller's circle).
void addUserActions(ActionRouter& router, const ActionContext& context);

}  // namespace server
