#pragma once

namespace server {

class ActionRouter;
class MemberBook;
struct ActionContext;

// The organisation's deletions: user_deleteatc, user_deleteaatc, team_delete,
// user_deleterespgroup, group_delete, each for the callers who cover that member,
// team or group.
void addTeamDeletionActions(ActionRouter& router, const ActionContext& context, const MemberBook& members);
// Its creations: user_newatc, user_newaatc, user_newgrp.
void addMemberCreationActions(ActionRouter& router, const ActionContext& context, const MemberBook& members);

}  // namespace server
