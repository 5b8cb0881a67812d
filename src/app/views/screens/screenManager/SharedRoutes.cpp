/*
 * Builds the steps that several screens' rules have in common: going back, opening a profile and
 * going home, plus a record of the viewer's own tokens. A step names its target, the properties to
 * set keyed by screen name, and how the screens move. `back` and `profile` wrap the step functions
 * in closures that copy their arguments, so a rule can hold the plan long after the call.
 */
#include "views/screens/screenManager/SharedRoutes.h"

#include <string_view>

namespace routes {

Step backStep(const RouteInput& in, double delay, BackHighlight highlight, Hide hide)
{
    const std::string previous = text(in.source, "previousScreen");
    Step step;
    step.target = previous.empty() ? DASHBOARD : previous;
    step.set[in.sourceName] = {{"previousScreen", nullptr}};
    step.hide = hide;
    step.showFrom = "left";
    step.delay = delay;
    // With OnDashboard, a previous screen of "Team" keeps the highlight, while an empty link
    // resolves to DASHBOARD and gives Home.
    const bool home = highlight == BackHighlight::Always ||
                      (highlight == BackHighlight::OnDashboard && step.target == DASHBOARD);
    step.highlight = home ? Highlight::Home : Highlight::Kept;
    return step;
}

Plan back(double delay, BackHighlight highlight, Hide hide)
{
    return [=](const RouteInput& in) { return std::optional<Step>(backStep(in, delay, highlight, hide)); };
}

std::optional<Step> profileStep(const RouteInput& in, double delay)
{
    const std::string token = text(in.fields, "user_token");
    if (token.empty())
        return std::nullopt;
    Step step;
    step.target = "Profil";
    step.set["Profil"] = {{"userToken", token}, {"previousScreen", in.sourceName}};
    step.delay = delay;
    return step;
}

Plan profile(double delay)
{
    return [=](const RouteInput& in) { return profileStep(in, delay); };
}

std::optional<Step> homeStep(const RouteInput& in)
{
    Step step;
    step.target = DASHBOARD;
    step.set["RankingOne"] = {{"histo", rt::Record::array()}, {"userBadgeData", nullptr}};
    step.set["UserList"] = {{"historique", rt::Record::array()}, {"userBadgeData", nullptr}};
    step.set["Team"] = {{"histo", rt::Record::array()}, {"headerData", nullptr}};
    // Indexing by property adds to whatever is already set for that screen. When the screen left
    // is Team, its emptied `histo` and `headerData` stay in the step; assigning a whole record
    // here would drop them.
    step.set[in.sourceName]["previousScreen"] = nullptr;
    step.hide = Hide::Right;
    step.showFrom = "left";
    step.highlight = Highlight::Home;
    return step;
}

rt::Record own(const Viewer& viewer, std::initializer_list<const char*> properties)
{
    rt::Record props = rt::Record::object();
    for (const char* name : properties) {
        const std::string_view p(name);
        // A name outside these five is left out of the record without notice. "regionToken" is
        // filled from the viewer's group token.
        if (p == "circleToken")
            props[name] = viewer.circleToken;
        else if (p == "teamToken")
            props[name] = viewer.teamToken;
        else if (p == "groupToken" || p == "regionToken")
            props[name] = viewer.groupToken;
        else if (p == "destUserToken")
            props[name] = viewer.userToken;
    }
    return props;
}

}  // namespace routes
