#pragma once

namespace server {

class ActionRouter;
struct ActionContext;

// message_post, message_list and message_delete: the caller's own messages only,
// sent to members of the caller's circle only.
void addMessageActions(ActionRouter& router, const ActionContext& context);

}  // namespace server
