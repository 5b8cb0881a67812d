#pragma once

namespace server {

class ActionRouter;
struct ActionContext;

// signin_new: a person without an access code asks for an account.
void addSigninActions(ActionRouter& router, const ActionContext& context);

}  // namespace server
