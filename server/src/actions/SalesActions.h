#pragma once

namespace server {

class ActionRouter;
struct ActionContext;

// The sales actions: recording an action (vente_post), a person's actions (vente_actionsbyuser,
// vente_actionsbyuserbychallenge), a product's in a team or a group
// (vente_actionsbyproduittoken), deleting one (vente_delete), the export
// (vente_export) and who recorded a product (user_listbyaction). Every one stays
// within the caller's circle and the caller's scope of people.
void addSalesActions(ActionRouter& router, const ActionContext& context);

}  // namespace server
