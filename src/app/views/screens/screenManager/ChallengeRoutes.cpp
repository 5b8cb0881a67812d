/*
 * Builds the property sets and steps that start a challenge and bring each wizard answer back to
 * the form. A step's set is keyed by screen name, so one report can fill AddChallenge while
 * another screen is the target. The two factories read the viewer and the source screen when the
 * function they return runs, not when the table is built.
 */
#include "views/screens/screenManager/ChallengeRoutes.h"

#include "views/screens/addChallenge/ChallengeDraft.h"
#include "views/screens/screenManager/SharedRoutes.h"

#include <cstdint>

namespace routes {

namespace {

constexpr const char* kForm = "AddChallenge";
constexpr const char* kProductStep = "SelectProductChallenge";

// A whole number of the report; anything else counts as 0.
std::int64_t count(const rt::Record& fields, const char* key)
{
    const rt::Record* value = rt::fieldOf(fields, key, rt::Shape::Number);
    return value ? value->get<std::int64_t>() : 0;
}

}  // namespace

Setter newChallenge(const char* teamType)
{
    // Only the pointer is captured, so teamType has to be text that lives as long as the table,
    // such as a literal.
    return [teamType](const RouteInput& in) {
        rt::Record props = own(in.viewer, {"circleToken", "teamToken", "destUserToken"});
        props["teamType"] = teamType;
        props["previousScreen"] = "SelectChallengeTeamTypeV2";
        return props;
    };
}

std::optional<Step> objectiveChosen(const RouteInput& in)
{
    const std::int64_t points = count(in.fields, "points"), actions = count(in.fields, "actions"),
                       groseilles = count(in.fields, "groseilles");
    Step step;
    step.target = kProductStep;
    // The numbers first: the objective drawn with them.
    step.set[kForm] = {{"points", points},
                       {"actions", actions},
                       {"groseilles", groseilles},
                       {"context", ChallengeDraftRules::contextFor(text(in.fields, "objectif_type"), points, groseilles)}};
    return step;
}

Plan productsChosen(bool withSelection)
{
    return [withSelection](const RouteInput& in) -> std::optional<Step> {
        Step step;
        step.target = kForm;
        step.hide = Hide::Right;
        step.showFrom = "left";
        // Null when the step holds no array; an empty list is then written, as it also is for
        // back, which drops an earlier selection on the form.
        const rt::Record* chosen = rt::fieldOf(in.source, "selectedProductsArray", rt::Shape::Array);
        step.set[kForm] = {{"selectedProducts", withSelection && chosen ? *chosen : rt::Record::array()}};
        step.set[kProductStep] = {{"previousScreen", nullptr}};
        return step;
    };
}

}  // namespace routes
