/*
 * Works out where a tap or a back press in either ranking of people leads, from the viewer's role,
 * the tapped row and the ranking's context, level and histo. A drill opens a narrower ranking and,
 * where a later climb needs it, stores the tapped row in histo; a climb reads that row back to
 * restore the level above, or leaves for a chooser, a list or the dashboard at the top. Drill and
 * climb must therefore agree on levels and histo indexes. No screen is changed directly: each
 * decision comes back as a step that holds the new properties.
 */
#include "views/screens/screenManager/RankingRoutes.h"

#include "views/screens/screenManager/SharedRoutes.h"

#include "runtime/text/TextCase.h"

namespace routes {

namespace {

struct Kind {
    const char* name;
    const char* groupProperty;
    double delay;
};

Kind kindOf(Ranking ranking)
{
    return ranking == Ranking::One ? Kind{"RankingOne", "groupToken", 0.5} : Kind{"RankingTwo", "regionToken", 0.6};
}

// The user record inside the report's data. The reference points into the input, or to the static
// empty object when a part is missing, so it must not outlive the input.
const rt::Record& rowUser(const RouteInput& in)
{
    static const rt::Record none = rt::Record::object();
    const rt::Record* data = rt::fieldOf(in.fields, "data", rt::Shape::Object);
    const rt::Record* user = data ? rt::fieldOf(*data, "user", rt::Shape::Object) : nullptr;
    return user ? *user : none;
}

int level(const RouteInput& in)
{
    const rt::Record* value = rt::fieldOf(in.source, "level", rt::Shape::Number);
    return value ? value->get<int>() : 0;
}

// Entry `index` of the ranking's drill-down memory; null when missing.
rt::Record histoAt(const RouteInput& in, std::size_t index)
{
    const rt::Record* histo = rt::fieldOf(in.source, "histo", rt::Shape::Array);
    return histo && index < histo->size() && (*histo)[index].is_object() ? (*histo)[index] : rt::Record(nullptr);
}

// Copies the memory and stores the row at index, padding with nulls up to it: an empty histo and
// index 3 give three nulls and then the row. Rows at other indexes stay.
rt::Record withHisto(const RouteInput& in, std::size_t index, const rt::Record& row)
{
    const rt::Record* held = rt::fieldOf(in.source, "histo", rt::Shape::Array);
    rt::Record histo = held ? *held : rt::Record::array();
    while (histo.size() <= index)
        histo.push_back(nullptr);
    histo[index] = row;
    return histo;
}

// The same ranking shown again, forward, with these properties.
Step again(const Kind& kind, rt::Record props, const char* from = "")
{
    Step step;
    step.target = kind.name;
    step.set[kind.name] = std::move(props);
    step.showFrom = from;
    step.delay = kind.delay;
    return step;
}

rt::Record rowTokens(const Kind& kind, const rt::Record& row, int newLevel)
{
    return {{"level", newLevel},
            {"teamToken", text(row, "team_token")},
            {"destUserToken", text(row, "user_token")},
            {kind.groupProperty, text(row, "group_token")}};
}

// The row's profile, the ranking's group set to the row's and its badge cleared.
std::optional<Step> rowProfile(const Kind& kind, const RouteInput& in, bool setsGroup)
{
    auto step = profileStep(in, kind.delay);
    // The profile is the target, yet the ranking left behind is changed too, which works because
    // set is keyed by screen name.
    if (step && setsGroup)
        step->set[kind.name] = {{kind.groupProperty, text(rowUser(in), "group_token")}, {"userBadgeData", nullptr}};
    return step;
}

// Compares the row's role with the viewer's. For example, in the first ranking a head using groups
// taps a GRP row at level 3: level 2 opens with the row in histo[3]. A TL row there opens level 1
// with the row in histo[2]. Pairs with no rule give nothing, as when a head taps a DC row.
std::optional<Step> drillByRoles(const Kind& kind, Ranking ranking, const RouteInput& in)
{
    const rt::Record& row = rowUser(in);
    const std::string viewer = rt::upperCase(in.viewer.role);
    const std::string role = rt::upperCase(text(row, "role"));
    if (role == viewer) {
        if (text(row, "user_token") != in.viewer.userToken)
            return profileStep(in, kind.delay);
        // The viewer's own row: from level 3 or 2 one level down with the row's tokens, at level 1
        // the profile. At other levels, such as the 4 of the all-reps ranking, the tap does
        // nothing.
        switch (level(in)) {
        case 1:
            return rowProfile(kind, in, true);
        case 2:
        case 3: {
            rt::Record props = rowTokens(kind, row, level(in) - 1);
            props["userBadgeData"] = nullptr;
            return again(kind, std::move(props));
        }
        default:
            return std::nullopt;
        }
    }
    const bool headOnGroup = viewer == "CEO" && role == "GRP";
    const bool managerOnLeader = (viewer == "CEO" || viewer == "GRP") && role == "TL";
    if (headOnGroup || managerOnLeader) {
        rt::Record props = rowTokens(kind, row, headOnGroup ? 2 : 1);
        props["userBadgeData"] = row;
        // The first ranking remembers both steps; the second only the group's, at 2.
        if (ranking == Ranking::One)
            props["histo"] = withHisto(in, headOnGroup ? 3 : 2, row);
        else if (headOnGroup)
            props["histo"] = withHisto(in, 2, row);
        return again(kind, std::move(props));
    }
    if (viewer == "DC")
        return rowProfile(kind, in, true);
    return std::nullopt;
}

// The rows of the second ranking's region and team contexts open their reps.
std::optional<Step> drillToReps(const RouteInput& in)
{
    const Kind kind = kindOf(Ranking::Two);
    const std::string context = text(in.source, "context");
    const bool manager = in.viewer.is("ceo") || in.viewer.is("grp");
    // 0 stands for no rule. The two levels are what climbTwo later uses to tell the origins apart:
    // reps at 3 came from the regions, reps at 1 from the teams.
    int repsLevel = 0;
    if (context == "by_all_delegues_by_region" && manager && level(in) == 3)
        repsLevel = 3;
    else if (context == "by_all_delegues_by_team" && (manager || in.viewer.is("tl")) && level(in) == 2)
        repsLevel = 1;
    if (!repsLevel)
        return std::nullopt;
    const rt::Record& row = rowUser(in);
    rt::Record props = rowTokens(kind, row, repsLevel);
    props["context"] = "by_all_delegues";
    props["userBadgeData"] = row;
    return again(kind, std::move(props));
}

// Out of the ranking at its top: shown from the left, the ranking's link cleared.
Step leave(const Kind& kind, const std::string& target, Highlight highlight = Highlight::Kept)
{
    // FonctionList gets its ranking context again, since its click_item rows choose by the list's
    // own context.
    Step step;
    step.target = target;
    step.set[kind.name] = {{"userBadgeData", nullptr}, {"previousScreen", nullptr}};
    if (target == "FonctionList")
        step.set[target] = {{"context", "context_ranking"}};
    step.hide = Hide::Right;
    step.showFrom = "left";
    step.delay = kind.delay;
    step.highlight = highlight;
    return step;
}

Step up(const Kind& kind, rt::Record props)
{
    Step step = again(kind, std::move(props), "left");
    // A climb with no badge of its own writes null, so the badge of the lower level does not stay.
    step.set[kind.name]["userBadgeData"] = step.set[kind.name].value("userBadgeData", rt::Record(nullptr));
    step.hide = Hide::Right;
    return step;
}

// The group (and for a group manager the team and person) of a remembered row; a
// missing row keeps the ranking's scope.
rt::Record scopeOf(const rt::Record& remembered, bool wholeScope)
{
    rt::Record props = rt::Record::object();
    if (remembered.is_null())
        return props;
    props["groupToken"] = text(remembered, "group_token");
    if (wholeScope) {
        props["teamToken"] = text(remembered, "team_token");
        props["destUserToken"] = text(remembered, "user_token");
    }
    return props;
}

Step exitByContext(const Kind& kind, const std::string& context)
{
    if (context == "by_type_action")
        return leave(kind, "ProductList");
    if (context == "by_fonction")
        return leave(kind, "FonctionList");
    return leave(kind, "SelectRankingOneType");
}

const char* chooserOf(const Viewer& viewer)
{
    return viewer.rankingType == 0 ? "SelectRankingOneType" : "SelectRankingTwoType";
}

// Mirrors drillByRoles for the first ranking. For example a head using groups goes from level 1 to
// 2 with the GRP row of histo[3] as scope and badge, then from 2 to 3 with the badge cleared, and
// from 3 out by context. Without groups level 2 is already the top.
Step climbOne(const RouteInput& in)
{
    const Kind kind = kindOf(Ranking::One);
    const std::string context = text(in.source, "context");
    const int lvl = level(in);
    const Viewer& v = in.viewer;
    auto withLevel = [](rt::Record props, int newLevel) {
        props["level"] = newLevel;
        return props;
    };
    if (v.is("ceo")) {
        if (lvl == 1 && v.byGroups()) {
            rt::Record props = withLevel(scopeOf(histoAt(in, 3), false), 2);
            props["userBadgeData"] = histoAt(in, 3);
            return up(kind, props);
        }
        if (lvl == 1)
            return up(kind, withLevel(scopeOf(histoAt(in, 2), false), 2));
        if (lvl == 2 && v.byGroups())
            return up(kind, withLevel(scopeOf(histoAt(in, 3), false), 3));
        if (lvl == 2 || lvl == 3)
            return exitByContext(kind, context);
        return leave(kind, "SelectRankingOneType");
    }
    if (v.is("grp")) {
        if (lvl == 1)
            return up(kind, withLevel(scopeOf(histoAt(in, 2), true), 2));
        // For the by_type_action context 2 is already the top; other contexts have level 3 above
        // it.
        if (lvl == 2)
            return context == "by_type_action" ? leave(kind, "ProductList") : up(kind, {{"level", 3}});
        return context == "by_fonction" ? leave(kind, "FonctionList") : leave(kind, "SelectRankingOneType");
    }
    if (v.is("tl")) {
        // Tested before the level, because this context has no level above 1 for a team leader; at
        // level 1 the next test would otherwise climb to 2.
        if (context == "by_type_action")
            return leave(kind, "ProductList");
        if (lvl == 1)
            return up(kind, {{"level", 2}});
        return context == "by_fonction" ? leave(kind, "FonctionList") : leave(kind, "SelectRankingOneType");
    }
    // A rep: back where the ranking was opened from.
    const std::string previous = text(in.source, "previousScreen");
    // The rep dashboard's circles open the ranking with a null previousScreen, which text reads as
    // empty, so back goes to the dashboard.
    if (previous.empty())
        return leave(kind, DASHBOARD, Highlight::Home);
    if (context == "by_fonction")
        return leave(kind, chooserOf(v));
    if (context == "by_type_action")
        return leave(kind, previous);
    return leave(kind, chooserOf(v), Highlight::Home);
}

// Undoes drillToReps first: all reps at level 3 return to the regions, at level 1 to the teams at
// level 2. The all-reps ranking opened from the chooser starts at level 4, so neither test takes
// it and it leaves for SelectRankingTwoType.
Step climbTwo(const RouteInput& in)
{
    const Kind kind = kindOf(Ranking::Two);
    const std::string context = text(in.source, "context");
    const int lvl = level(in);
    const Viewer& v = in.viewer;
    const bool allReps = context == "by_all_delegues";
    if (allReps && (v.is("ceo") || v.is("grp")) && lvl == 3) {
        rt::Record props = own(v, {"teamToken", "destUserToken", "regionToken"});
        props["context"] = "by_all_delegues_by_region";
        props["level"] = 3;
        return up(kind, props);
    }
    if (allReps && lvl == 1 && (v.is("ceo") || v.is("grp") || v.is("tl"))) {
        rt::Record props = v.is("ceo") ? own(v, {"teamToken", "destUserToken"})
                                       : own(v, {"teamToken", "destUserToken", "regionToken"});
        props["context"] = "by_all_delegues_by_team";
        props["level"] = 2;
        props["userBadgeData"] = v.is("grp") ? v.shortBadge : histoAt(in, 2);
        return up(kind, props);
    }
    if (v.is("ceo") && lvl == 1)
        return up(kind, {{"level", 2}, {"userBadgeData", histoAt(in, 2)}});
    if (v.is("ceo") && lvl == 2 && v.byGroups())
        return up(kind, {{"level", 3}});
    return leave(kind, "SelectRankingTwoType", v.is("dc") ? Highlight::Home : Highlight::Kept);
}

}  // namespace

std::optional<Step> rankingDrill(Ranking ranking, const RouteInput& in)
{
    const Kind kind = kindOf(ranking);
    // The context rules come first; a row they do not cover falls through to the role rules.
    if (ranking == Ranking::Two)
        if (auto reps = drillToReps(in))
            return reps;
    return drillByRoles(kind, ranking, in);
}

std::optional<Step> rankingClimb(Ranking ranking, const RouteInput& in)
{
    return ranking == Ranking::One ? climbOne(in) : climbTwo(in);
}

std::optional<Step> rankingActions(Ranking ranking, const RouteInput& in)
{
    const Kind kind = kindOf(ranking);
    const rt::Record* data = rt::fieldOf(in.fields, "data", rt::Shape::Object);
    const rt::Record empty = rt::Record::object();
    const rt::Record& entry = data ? *data : empty;
    // The badge is null and not an empty object when the row carries no user.
    rt::Record props{{"previousScreen", kind.name},
                     {"context", text(entry, "mode") == "groseilles" ? "context_by_user_by_groseilles" : "context_by_user"},
                     {"destUserToken", text(in.fields, "user_token")},
                     {"userBadgeData", rowUser(in).empty() ? rt::Record(nullptr) : rowUser(in)},
                     {"period", text(entry, "period")}};
    if (ranking == Ranking::One)
        props["produitToken"] = text(in.fields, "produitToken");
    Step step;
    step.target = "Ventes";
    step.set["Ventes"] = std::move(props);
    step.delay = 0.6;
    return step;
}

// These are the levels at which climbOne leaves the ranking, so back from a freshly opened general
// ranking returns to a chooser. Changing one side alone would add or skip a level.
int generalRankingLevel(const Viewer& viewer)
{
    if (viewer.is("tl"))
        return 2;
    if (viewer.is("grp"))
        return 3;
    if (viewer.is("ceo"))
        return viewer.byGroups() ? 3 : 2;
    return 1;
}

}  // namespace routes
