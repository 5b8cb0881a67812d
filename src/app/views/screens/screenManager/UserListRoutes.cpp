/*
 * Steers the drill-down user list with a stack kept in its own `historique` property. Going down
 * pushes a pair of the state being left and its badge, and going back pops the last pair and
 * writes it onto the list again. When no usable pair is left, back follows the list's link, then
 * the objectives chooser, then the dashboard. Some role and context pairs leave for another screen
 * instead, with the list as the way back and the stack untouched.
 */
#include "views/screens/screenManager/UserListRoutes.h"

#include "runtime/text/TextCase.h"

#include <array>

namespace routes {

namespace {

constexpr const char* kList = "UserList";
// These are the fields that survive a drill and the return from it. A new piece of list state that
// must be restored has to be named here, and the array size raised with it.
constexpr std::array<const char*, 10> kStepFields{"period",    "level",     "withCEO",     "withGRP", "withTL",
                                                  "withDC",    "teamToken", "groupToken", "circleToken", "context"};

rt::Record badgeOf(const rt::Record& list)
{
    return list.is_object() ? list.value("userBadgeData", rt::Record(nullptr)) : rt::Record(nullptr);
}

// The result is a copy, so pushing and erasing on it do not alter the source record; the changed
// stack takes effect only through the step's properties.
rt::Record historyOf(const rt::Record& list)
{
    const rt::Record* held = rt::fieldOf(list, "historique", rt::Shape::Array);
    return held ? *held : rt::Record::array();
}

Step listStep(const char* target, rt::Record props, const char* from)
{
    Step step;
    step.target = target;
    step.set[target] = std::move(props);
    step.showFrom = from;
    return step;
}

// One level down into the row's team or group: the step pushed, the row as badge.
Step deeper(const RouteInput& in, int level, std::array<int, 4> flags)
{
    const rt::Record& row = in.fields;
    rt::Record history = historyOf(in.source);
    // What is pushed is the state before the drill, with the step at index 0 and the badge at 1,
    // the order `userListBack` relies on. Drilling into a GRP row and then a TL row leaves two
    // pairs, and the first back restores the team leaders' list under the GRP badge.
    history.push_back(rt::Record::array({userListStep(in.source), badgeOf(in.source)}));
    return listStep(kList,
                    {{"level", level},
                     {"withCEO", flags[0]},
                     {"withGRP", flags[1]},
                     {"withTL", flags[2]},
                     {"withDC", flags[3]},
                     {"teamToken", text(row, "team_token")},
                     {"circleToken", in.viewer.circleToken},
                     {"groupToken", text(row, "group_token")},
                     {"userBadgeData", row},
                     {"historique", std::move(history)}},
                    "right");
}

}  // namespace

rt::Record userListStep(const rt::Record& list)
{
    rt::Record step = rt::Record::object();
    // A field the list lacks is left out and not stored as null, so restoring the step does not
    // write it.
    for (const char* name : kStepFields)
        if (list.is_object() && list.contains(name))
            step[name] = list[name];
    return step;
}

std::optional<Step> userListBack(const RouteInput& in)
{
    rt::Record history = historyOf(in.source);
    // A last entry that is not a pair is not popped; the back then goes on as if the stack were
    // empty.
    if (!history.empty() && history.back().is_array() && history.back().size() == 2) {
        rt::Record props = history.back()[0].is_object() ? history.back()[0] : rt::Record::object();
        const std::string context = text(props, "context");
        // The pair does not carry `previousScreen`, so the link is rebuilt from the restored
        // context: two contexts lead back to SelectActionsType and the others get null.
        const bool fromHub = context == "context_add_action" || context == "context_view_actions";
        props["previousScreen"] = fromHub ? rt::Record("SelectActionsType") : rt::Record(nullptr);
        // The badge must be copied before the erase, which destroys the pair it lives in.
        props["userBadgeData"] = history.back()[1];
        history.erase(history.end() - 1);
        props["historique"] = std::move(history);
        Step step = listStep(kList, std::move(props), "left");
        step.hide = Hide::Right;
        return step;
    }
    Step step;
    step.hide = Hide::Right;
    step.showFrom = "left";
    const std::string previous = text(in.source, "previousScreen");
    if (!previous.empty()) {
        step.target = previous;
        step.set[kList] = {{"previousScreen", nullptr}};
    } else if (text(in.fields, "context") == "for_objectifs" && in.viewer.useByFonction == 1) {
        // The context tested for this branch comes from the click's report, not from the list's
        // stored state.
        step.target = "SelectObjectifType";
    } else {
        step.target = DASHBOARD;
        step.highlight = Highlight::Home;
    }
    return step;
}

std::optional<Step> userListDrill(const RouteInput& in)
{
    const rt::Record& row = in.fields;
    // The role is compared in capitals, so "tl" and "TL" take the same branch.
    const std::string role = rt::upperCase(text(row, "role"));
    const std::string context = text(row, "context");
    if (role == "TL" && context == "for_objectifs")
        return listStep("PctObjectifs",
                        {{"userBadgeData", row},
                         {"teamToken", text(row, "team_token")},
                         {"circleToken", in.viewer.circleToken},
                         {"context", "by_team"},
                         {"previousScreen", kList}},
                        "right");
    if (role == "TL" && context == "context_by_action_type") {
        // The product comes from the list's own `actionsData` and not from the tapped row; without
        // it an empty token is sent.
        const rt::Record* product = rt::fieldOf(in.source, "actionsData", rt::Shape::Object);
        return listStep("Ventes",
                        {{"previousScreen", kList},
                         {"context", in.viewer.is("grp") ? "context_by_type_action_by_team" : "context_by_type_action"},
                         {"teamToken", text(row, "team_token")},
                         {"produitToken", product ? text(*product, "produit_token") : ""}},
                        "");
    }
    // This catches TL rows in every remaining context, so it has to stay after the two
    // context-specific TL branches, which it would otherwise hide.
    if (role == "TL")
        return deeper(in, 1, {0, 0, 0, 1});
    if (role == "GRP")
        return deeper(in, 2, {0, 0, 1, 0});
    if (role == "DC" && context == "context_view_actions")
        return listStep("Ventes",
                        {{"previousScreen", kList},
                         {"context", "context_by_user"},
                         {"destUserToken", text(row, "user_token")},
                         {"userBadgeData", row}},
                        "");
    if (role == "DC" && context == "context_add_action")
        return listStep("AddVente",
                        {{"previousScreen", kList}, {"seller", text(row, "user_token")}, {"team_token", text(row, "team_token")}},
                        "");
    // A DC row in another context, or an unknown role, produces no step.
    return std::nullopt;
}

}  // namespace routes
