/*
 * Checks a challenge draft, turns it into the record to send, and maps kinds to levels and
 * objective contexts. The functions keep no state and work only on their arguments. contextFor()
 * yields strings that firstFailure() looks up in a table to find which target must not be 0, so
 * the two must spell them alike. posted() fills in defaults for absent values instead of repeating
 * the checks, so firstFailure() has to come first.
 */
#include "views/screens/addChallenge/ChallengeDraft.h"

#include <array>

namespace ChallengeDraftRules {

namespace {

// Checks 2 to 7: an objective to reach with its target still 0.
struct TargetCheck {
    const char* context;
    // A pointer to member, so that one loop can read a different target for each row.
    std::int64_t ChallengeDraft::*number;
};

// The most-of contexts have no row here, so a draft with such an objective passes with its targets
// at 0.
constexpr std::array<TargetCheck, 6> kTargetChecks{{
    {"context_score_to_points", &ChallengeDraft::points},
    {"context_first_to_points", &ChallengeDraft::points},
    {"context_first_to_actions", &ChallengeDraft::actions},
    {"context_score_to_actions", &ChallengeDraft::actions},
    {"context_first_to_groseilles", &ChallengeDraft::groseilles},
    {"context_score_to_groseilles", &ChallengeDraft::groseilles},
}};

std::string text(const rt::Record& record, const char* key)
{
    const rt::Record* value = rt::fieldOf(record, key, rt::Shape::Text);
    return value ? value->get<std::string>() : std::string();
}

// Cuts a row down to its tokens; one that is absent or not text goes out as an empty string.
rt::Record participantOf(const rt::Record& row, bool byFonction)
{
    if (byFonction)
        return {{"fonction_token", text(row, "fonction_token")}};
    return {{"user_token", text(row, "user_token")},
            {"team_token", text(row, "team_token")},
            {"group_token", text(row, "group_token")},
            {"circle_token", text(row, "circle_token")}};
}

}  // namespace

std::optional<int> levelOf(const std::string& teamType)
{
    if (teamType == "one_team")
        return 1;
    if (teamType == "inter_team")
        return 2;
    if (teamType == "inter_grp")
        return 3;
    if (teamType == "par_fonction")
        return -1;
    // posted() sends this case as level 0.
    return std::nullopt;
}

std::string firstFailure(const ChallengeDraft& draft)
{
    if (draft.title.empty())
        return "error-challenge-subtitle";
    for (const TargetCheck& check : kTargetChecks)
        if (draft.context == check.context && draft.*check.number == 0)
            return "error-challenge-score";
    // An empty context matches no table row, so it gets past the loop and needs its own test.
    if (draft.context.empty())
        return "error-challenge-score";
    if (!draft.dateDebut)
        return "error-challenge-date-debut";
    if (!draft.dateFin)
        return "error-challenge-date-fin";
    // Both dates are known to be set by now, which the dereference needs. Equal dates fail: a
    // start of 1000 takes an end of 1001 or later.
    if (*draft.dateFin <= *draft.dateDebut)
        return "error-challenge-date";
    if (draft.infos.empty())
        return "error-challenge-infos";
    // A panel that never received a list has nobody in it.
    if (!draft.participants || !draft.participants->is_array() || draft.participants->empty())
        return "challenge-objectifs-error-users";
    if (!draft.selectedProducts || draft.selectedProducts->empty())
        return "challenge-error-selected-products";
    return "";
}

rt::Record posted(const ChallengeDraft& draft, const ChallengeCreator& creator)
{
    const bool byFonction = draft.teamType == "par_fonction";
    rt::Record users = rt::Record::array();
    // Entries that are not objects are left out, so users can be shorter than the panel's list.
    if (draft.participants && draft.participants->is_array())
        for (const rt::Record& row : *draft.participants)
            if (row.is_object())
                users.push_back(participantOf(row, byFonction));
    // Read before users is moved into the result below. The reduced rows still carry team_token
    // here, since only those of par_fonction lack it.
    const std::string teamToken =
        draft.teamType == "one_team" && !users.empty() ? text(users[0], "team_token") : std::string("none");
    // A firstname "abc" with lastname "def" gives "a. def"; without a firstname the lastname
    // stands alone, with no dot or space.
    const std::string initial = creator.firstname.empty() ? std::string() : creator.firstname.substr(0, 1) + ". ";
    return {{"users", std::move(users)},
            {"products", draft.selectedProducts.value_or(std::vector<std::string>{})},
            {"title", draft.title},
            {"points", draft.points},
            {"actions", draft.actions},
            {"groseilles", draft.groseilles},
            {"context", draft.context},
            {"dateDebut", draft.dateDebut.value_or(0)},
            {"dateFin", draft.dateFin.value_or(0)},
            {"infos", draft.infos},
            {"teamType", draft.teamType},
            {"level", levelOf(draft.teamType).value_or(0)},
            {"teamToken", teamToken},
            {"circleToken", creator.circleToken},
            {"creatorUserToken", creator.userToken},
            {"creatorUserName", initial + creator.lastname},
            {"dissociateUsers", draft.dissociateUsers ? 1 : 0}};
}

std::string contextFor(const std::string& kind, std::int64_t points, std::int64_t groseilles)
{
    if (kind == "first_to" || kind == "score_to") {
        // "score_to" with points 0 and groseilles 50 gives "context_score_to_groseilles". With
        // both at 0 the unit falls to actions, and firstFailure() then refuses the draft if
        // actions is 0 too.
        const char* unit = points > 0 ? "points" : groseilles > 0 ? "groseilles" : "actions";
        return "context_" + kind + "_" + unit;
    }
    if (kind == "max_points" || kind == "max_actions" || kind == "max_groseilles")
        return "context_" + kind;
    return "";
}

}  // namespace ChallengeDraftRules
