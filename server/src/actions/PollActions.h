#pragma once

namespace server {

class ActionRouter;
struct ActionContext;

// server_updated (the app's 10-second poll) and podium_get (a period has ended).
void addPollActions(ActionRouter& router, const ActionContext& context);

}  // namespace server
