/*
 * Chooses the participant picker's settings by challenge kind and creator role, and tests the list
 * that comes back. Both functions are stateless; a combination without settings gives nothing, and
 * a refused list comes back empty with a toast label.
 */
#include "views/screens/addChallenge/ParticipantRules.h"

#include "views/userSelector/UserSelectorModel.h"

namespace ParticipantRules {

namespace {

std::string text(const rt::Record& record, const char* key)
{
    // An entry that is not an object reads as an empty token, as does one without the key.
    const rt::Record* value = record.is_object() ? rt::fieldOf(record, key, rt::Shape::Text) : nullptr;
    return value ? value->get<std::string>() : std::string();
}

}  // namespace

std::optional<PickerSetup> pickerSetup(const std::string& teamType, const std::string& role, int useGroup)
{
    using Model = UserSelectorModel;
    const bool head = role == "ceo", group = role == "grp", lead = role == "tl";
    if (teamType == "one_team") {
        if (head || group)
            return PickerSetup{Model::CONTEXT_CHALLENGE_ONE_TEAM, {Model::USERS_CONTEXT_DC, Model::USERS_CONTEXT_TL}, 0, 0};
        if (lead)
            return PickerSetup{Model::CONTEXT_CHALLENGE_ONE_TEAM, {Model::USERS_CONTEXT_DC}, 0, 1};
    } else if (teamType == "inter_team") {
        if (head) {
            std::vector<std::string> asked{Model::USERS_CONTEXT_TL};
            // Groups are asked for only where the circle uses them.
            if (useGroup != 0)
                asked.emplace_back(Model::USERS_CONTEXT_GRP);
            return PickerSetup{Model::CONTEXT_CHALLENGE_INTER_TEAM, asked, 1, 1};
        }
        if (group)
            return PickerSetup{Model::CONTEXT_CHALLENGE_INTER_TEAM, {Model::USERS_CONTEXT_TL}, 1, 1};
    } else if (teamType == "inter_grp" && head) {
        return PickerSetup{Model::CONTEXT_CHALLENGE_INTER_GROUP, {Model::USERS_CONTEXT_GRP}, 0, 1};
    }
    return std::nullopt;
}

Tested tested(const std::string& teamType, const rt::Record& list, bool toggleOn)
{
    Tested out;
    out.dissociate = toggleOn;
    // No list is not a refusal: the result is empty, without a toast, and keeps the toggle.
    if (!list.is_array() || list.empty())
        return out;
    // Other kinds get no key and skip the comparison.
    const char* key = teamType == "one_team" ? "team_token" : teamType == "inter_team" ? "group_token" : nullptr;
    if (key) {
        const std::string first = text(list[0], key);
        // Tokens a, a, b with the toggle off are refused at b, before out.list is filled; with it
        // on, all three pass.
        for (const rt::Record& entry : list)
            if (text(entry, key) != first && !toggleOn) {
                out.refusal = teamType == "one_team" ? "error-challenge-users" : "error-challenge-team";
                return out;
            }
    }
    out.list = list;
    return out;
}

}  // namespace ParticipantRules
