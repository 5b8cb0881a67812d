#pragma once

namespace server {

class ActionRouter;
class AlertBook;
struct ActionContext;

// The announcements' actions: notifications_close (an alert seen) and
// ranking_classement (the place of a member and the people right ahead and behind).
void addAlertActions(ActionRouter& router, const ActionContext& context, const AlertBook& alerts);

}  // namespace server
