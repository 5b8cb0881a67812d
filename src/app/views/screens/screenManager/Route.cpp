/*
 * Takes the signed-in user's data as one snapshot and turns a table row into a step. Conditions
 * and setters read the Viewer and not User itself, so one report is judged on the same values
 * throughout.
 */
#include "views/screens/screenManager/Route.h"

#include "data/User.h"

#include "runtime/text/TextCase.h"

namespace routes {

Viewer Viewer::signedIn()
{
    Viewer v;
    // Lower case here is what makes Viewer::is and the role lists match by plain comparison.
    v.role = rt::lowerCase(User::ROLE().value_or(""));
    v.useGroup = User::USE_GROUP();
    v.useByFonction = User::USE_BY_FONCTION();
    v.rankingType = User::RANKING_TYPE();
    v.userToken = User::USER_TOKEN();
    v.teamToken = User::TEAM_TOKEN().value_or("");
    v.groupToken = User::GROUP_TOKEN().value_or("");
    v.circleToken = User::CIRCLE_TOKEN().value_or("");
    v.fonctionToken = User::FONCTION_TOKEN().value_or("");
    v.poste = User::POSTE().value_or("");
    v.shortBadge = {{"user_token", v.userToken},
                    {"pict_token", User::PICT_TOKEN().value_or("")},
                    {"firstname", User::FIRSTNAME().value_or("")},
                    {"lastname", User::LASTNAME().value_or("")},
                    {"role", v.role}};
    v.fullBadge = v.shortBadge;
    v.fullBadge["poste"] = v.poste;
    v.fullBadge["maxime"] = User::MAXIME().value_or("");
    return v;
}

std::optional<Step> Route::stepFor(const RouteInput& in) const
{
    // A plan wins outright: the row's target, set and other step columns are then not read.
    if (plan)
        return plan(in);
    Step step{target, rt::Record::object(), hide, showFrom, delay, highlight};
    if (set)
        step.set[target] = set(in);
    return step;
}

std::string text(const rt::Record& record, const char* key)
{
    // Numbers are accepted as text; null, lists, objects and booleans give empty text.
    const auto value = record.is_object() ? rt::field(record, key) : std::nullopt;
    return value && (value->is_string() || value->is_number()) ? rt::toText(*value) : "";
}

}  // namespace routes
