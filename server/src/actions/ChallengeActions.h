#pragma once

namespace server {

class ActionRouter;
class ChallengeBook;
struct ActionContext;

// challenge_listv2 (the challenges that concern the caller, for the role he says he
// has, which must be his own), challenge_post (a manager's new challenge, its
// participants, products and team within his scope) and challenge_delete (the head,
// or the manager who created the challenge).
void addChallengeActions(ActionRouter& router, const ActionContext& context, const ChallengeBook& challenges);

}  // namespace server
