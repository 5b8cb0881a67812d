#pragma once

namespace server {

class ActionRouter;
struct ActionContext;

// ranking_list2 (reps of a team, teams, groups, or the holders of a job function),
// ranking_list3 (every rep of a circle, a group or a team), user_searchuser and
// user_searchuserbyfonction, for the caller's own circle only. Places are worked out
// from the stored figures at each request, so a figure that moves moves its person.
void addRankingActions(ActionRouter& router, const ActionContext& context);

}  // namespace server
