#pragma once

namespace server {

class ActionRouter;
struct ActionContext;

// user_setparams: the head of a circle changes the circle's settings.
void addSettingsActions(ActionRouter& router, const ActionContext& context);

}  // namespace server
