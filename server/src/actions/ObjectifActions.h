#pragma once

namespace server {

class ActionRouter;
class Database;
struct ActionContext;

// objectifs_score, objectifs_record and objectifs_moyenne: the reps of one team or of
// one job function with the share of their points objective reached, within what the
// caller may see (a rep or a team leader his own team, a rep his own job function,
// a team leader or group manager his team's or group's holders, the head the circle).
void addObjectifActions(ActionRouter& router, const ActionContext& context, const Database& database);

}  // namespace server
