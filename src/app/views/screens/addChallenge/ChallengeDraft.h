#pragma once

#include "runtime/core/Record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the creation form holds of a new challenge, the checks it must pass before it
// is sent, and the record `challenge_post` sends.
struct ChallengeDraft {
    std::string title;
    // A `ChallengeContext`; empty while no objective was chosen.
    std::string context;
    std::int64_t points = 0, actions = 0, groseilles = 0;
    // Milliseconds since the Unix epoch; nothing until picked.
    std::optional<std::int64_t> dateDebut, dateFin;
    std::string infos;
    // A `TeamType`: "one_team", "inter_team", "inter_grp" or "par_fonction".
    std::string teamType;
    // The participant panel's records (user rows, or job functions for "par_fonction"),
    // in its order; nothing while the panel never received a list.
    std::optional<rt::Record> participants;
    std::optional<std::vector<std::string>> selectedProducts;
    // The dissociate choice as the last list validation confirmed it.
    bool dissociateUsers = false;
};

// The signed-in manager who creates the challenge.
struct ChallengeCreator {
    std::string userToken, circleToken, firstname, lastname;
};

namespace ChallengeDraftRules {

// The level a kind is posted with (1, 2, 3, -1); nothing for an unknown kind.
std::optional<int> levelOf(const std::string& teamType);

// The toast label of the first check the draft fails, in the checks' order; "" when it
// passes them all.
std::string firstFailure(const ChallengeDraft& draft);

// The posted record: camelCase keys, dates in epoch milliseconds, `teamToken` the first
// participant's team for a one-team challenge ("none" otherwise), the creator as
// "F. Last". For a draft that passed the checks.
rt::Record posted(const ChallengeDraft& draft, const ChallengeCreator& creator);

// The objective of the objective step's answer: "context_" + the kind for the most-of
// kinds ("max_points", "max_actions", "max_groseilles"); for "first_to" and "score_to"
// the unit of points when above 0, else of stars when above 0, else of actions; "" for
// any other kind.
std::string contextFor(const std::string& kind, std::int64_t points, std::int64_t groseilles);

}  // namespace ChallengeDraftRules
