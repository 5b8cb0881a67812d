#pragma once

namespace server {

class ActionRouter;
struct ActionContext;

// fonction_new, fonction_update and fonction_delete: the head of a circle edits the
// job functions of that circle; a function somebody holds is never deleted.
void addFonctionActions(ActionRouter& router, const ActionContext& context);

}  // namespace server
