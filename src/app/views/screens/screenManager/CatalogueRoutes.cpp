/*
 * Makes the conditions and property setters of the routes that leave the product list. Each
 * factory returns a function that captures its arguments by value and runs later on a RouteInput,
 * combining the viewer's own tokens with the fields of the tapped product. Nothing is read from
 * the viewer or the fields until then.
 */
#include "views/screens/screenManager/CatalogueRoutes.h"

#include "views/screens/screenManager/SharedRoutes.h"

#include <string>
#include <vector>

namespace routes {

Condition productListIn(std::initializer_list<const char*> contexts)
{
    // Copied into strings because the array behind an initializer_list does not outlive the call,
    // while the returned function does. An empty list matches no context.
    std::vector<std::string> list(contexts.begin(), contexts.end());
    return [list](const RouteInput& in) {
        const std::string context = text(in.fields, "context");
        for (const std::string& c : list)
            if (context == c)
                return true;
        return false;
    };
}

Setter productUsers(int level, std::array<int, 4> flags)
{
    return [level, flags](const RouteInput& in) {
        // The `flags` are read in the order CEO, GRP, TL, DC; swapping two would show the wrong
        // roles without any error.
        rt::Record props = own(in.viewer, {"teamToken", "circleToken", "groupToken"});
        props.update({{"period", "s"},
                      {"level", level},
                      {"withCEO", flags[0]},
                      {"withGRP", flags[1]},
                      {"withTL", flags[2]},
                      {"withDC", flags[3]},
                      {"context", "context_by_action_type"},
                      {"actionsData",
                       {{"produit_token", text(in.fields, "produit_token")},
                        {"context", text(in.fields, "context")},
                        {"label", text(in.fields, "label")}}},
                      {"previousScreen", "ProductList"}});
        return props;
    };
}

Setter productActions()
{
    return [](const RouteInput& in) {
        return rt::Record{{"previousScreen", "ProductList"},
                          {"context", "context_by_type_action_by_team"},
                          {"teamToken", in.viewer.teamToken},
                          {"produitToken", text(in.fields, "produit_token")}};
    };
}

Setter productRanking(int level)
{
    return [level](const RouteInput& in) {
        const Viewer& v = in.viewer;
        // Level 0 stands for "by role": a CEO gets 3 with groups and 2 without, a group manager 2,
        // anyone else 1. Any other level is used as given, so productRanking(1) gives 1 even to a
        // CEO.
        const int byRole = v.is("ceo") ? (v.byGroups() ? 3 : 2) : v.is("grp") ? 2 : 1;
        rt::Record props = own(v, {"circleToken", "teamToken", "groupToken", "destUserToken"});
        props.update({{"previousScreen", "ProductList"},
                      {"produitToken", text(in.fields, "produit_token")},
                      {"context", "by_type_action"},
                      {"actionLabel", text(in.fields, "label")},
                      {"level", level == 0 ? byRole : level}});
        return props;
    };
}

}  // namespace routes
