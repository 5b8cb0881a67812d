#pragma once

namespace server {

class ActionRouter;
struct ActionContext;

// challenge_infos: a challenge of the caller's circle with its creator's tokens and
// its winners, as the challenge announcements read it.
void addChallengeInfoActions(ActionRouter& router, const ActionContext& context);

}  // namespace server
