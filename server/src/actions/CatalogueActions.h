#pragma once

namespace server {

class ActionRouter;
struct ActionContext;

// The catalogue: each role's product list (produit_listforceo, produit_listfortl,
// produit_listforgrp, produit_listfortlchallenges for a team leader's new challenge, and
// produit_listfordc for the add-action form), the products with
// their counts of recorded actions (produit_actionslist), and the head's edits
// (produit_newfromceo, produit_update, produit_delete). The products reserved to team
// leaders never reach a rep; every edit is the head's, in his own circle.
void addCatalogueActions(ActionRouter& router, const ActionContext& context);

}  // namespace server
