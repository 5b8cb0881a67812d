/*
 * Works out the member list's next state from the level it is at, the viewer's role and the row
 * tapped. Level 3 lists group managers, 2 team leaders and 1 reps. `teamDrill` stores the tapped
 * row in `histo` at the index of the level being left, and the two climbing routes read those
 * slots back for their tokens and badge. The slot numbers and the level numbers must therefore
 * change together.
 */
#include "views/screens/screenManager/TeamRoutes.h"

#include "views/screens/screenManager/SharedRoutes.h"

#include <array>
#include <string_view>

namespace routes {

namespace {

constexpr const char* kTeam = "Team";

// The list at `level` with the role flags {withCEO, withGRP, withTL, withDC}.
rt::Record levelWith(int level, std::array<int, 4> flags)
{
    return {{"level", level}, {"withCEO", flags[0]}, {"withGRP", flags[1]}, {"withTL", flags[2]}, {"withDC", flags[3]}};
}

// A missing or non-numeric level counts as 0, the same value `teamToDashboard` leaves on the list.
int levelOf(const RouteInput& in)
{
    const rt::Record* level = rt::fieldOf(in.source, "level", rt::Shape::Number);
    return level ? level->get<int>() : 0;
}

bool headerShown(const RouteInput& in)
{
    return rt::fieldOf(in.source, "headerData", rt::Shape::Object) != nullptr;
}

// Yields null when there is no history, when the slot is past its end or when it holds no object,
// so callers can ask for a level the list never went through.
rt::Record remembered(const RouteInput& in, std::size_t index)
{
    const rt::Record* histo = rt::fieldOf(in.source, "histo", rt::Shape::Array);
    return histo && index < histo->size() && (*histo)[index].is_object() ? (*histo)[index] : rt::Record(nullptr);
}

// The team-leader row the list went through, else the one shown as the badge.
rt::Record leaderGoneThrough(const RouteInput& in)
{
    const rt::Record leader = remembered(in, 2);
    return leader.is_object() ? leader : in.source.value("headerData", rt::Record::object());
}

Step teamStep(rt::Record props, Hide hide, const char* from)
{
    Step step;
    step.target = kTeam;
    step.set[kTeam] = std::move(props);
    step.hide = hide;
    step.showFrom = from;
    return step;
}

}  // namespace

// The starting level depends on the role: a `ceo` starts at 3 when working by groups and otherwise
// at 2, a `grp` at 2, and everyone else at 1. A `tl` gets only the withDC flag there, while the
// remaining roles get withTL as well.
rt::Record teamFromMenu(const RouteInput& in)
{
    const Viewer& v = in.viewer;
    rt::Record props = own(v, {"teamToken", "circleToken", "groupToken"});
    props["period"] = "s";
    if (v.is("ceo"))
        props.update(v.byGroups() ? levelWith(3, {0, 1, 0, 0}) : levelWith(2, {0, 0, 1, 0}));
    else if (v.is("grp"))
        props.update(levelWith(2, {0, 0, 1, 0}));
    else if (v.is("tl"))
        props.update(levelWith(1, {0, 0, 0, 1}));
    else
        props.update(levelWith(1, {0, 0, 1, 1}));
    // Only a `dc` has the link cleared here; for the other roles the record does not mention it.
    if (v.is("dc"))
        props["previousScreen"] = nullptr;
    return props;
}

Condition teamAt(int level)
{
    return [level](const RouteInput& in) { return levelOf(in) == level; };
}

// The header's `extern` declaration gives this constant external linkage. Without it, a
// namespace-level const would be private to this source file.
const Condition teamUnderALeader = [](const RouteInput& in) {
    return !in.viewer.is("dc") && headerShown(in) && levelOf(in) == 1;
};

const Condition teamUnderAGroupManager = [](const RouteInput& in) {
    return in.viewer.is("ceo") && headerShown(in) && levelOf(in) == 2;
};

std::optional<Step> teamUpToLeaders(const RouteInput& in)
{
    // The leader's row gives the tokens and slot 3 gives the badge. After drilling from 3 to 2 to
    // 1, slot 3 holds the group manager; if the list started at 2, that slot is empty and the
    // badge becomes null.
    const rt::Record leader = leaderGoneThrough(in);
    rt::Record props = levelWith(2, {0, 1, 1, 0});
    props.update({{"teamToken", text(leader, "team_token")},
                  {"circleToken", text(leader, "circle_token")},
                  {"groupToken", text(leader, "group_token")},
                  {"headerData", remembered(in, 3)}});
    return teamStep(std::move(props), Hide::Right, "left");
}

std::optional<Step> teamUpToGroupManagers(const RouteInput& in)
{
    const rt::Record leader = leaderGoneThrough(in);
    rt::Record props = levelWith(3, {0, 1, 0, 0});
    props.update({{"teamToken", text(leader, "team_token")},
                  {"circleToken", text(leader, "circle_token")},
                  {"groupToken", ""},
                  {"headerData", nullptr}});
    return teamStep(std::move(props), Hide::Right, "left");
}

std::optional<Step> teamToDashboard(const RouteInput&)
{
    Step step;
    step.target = DASHBOARD;
    // Level 0 matches neither climbing condition, which ask for 1 and 2.
    step.set[kTeam] = {{"level", 0}};
    step.hide = Hide::Right;
    step.showFrom = "left";
    step.highlight = Highlight::Home;
    return step;
}

std::optional<Step> teamDrill(const RouteInput& in)
{
    const int from = levelOf(in);
    const rt::Record* data = rt::fieldOf(in.fields, "data", rt::Shape::Object);
    // Without a `user` object in the report's data the row is null, and the list then gets a null
    // badge.
    const rt::Record row = data && rt::fieldOf(*data, "user", rt::Shape::Object) ? (*data)["user"] : rt::Record(nullptr);
    rt::Record histo = in.source.value("histo", rt::Record::array());
    // The default above covers only an absent key. A `histo` present with another type, such as
    // null, is replaced here before it is indexed.
    if (!histo.is_array())
        histo = rt::Record::array();
    // The row is stored by level and not appended: drilling from 3 and then from 2 leaves the
    // manager in slot 3 and the leader in slot 2, where `remembered` looks. Drilling again from
    // the same level overwrites its slot.
    histo[static_cast<std::size_t>(from)] = row;
    rt::Record props = from == 3 ? levelWith(2, {0, 1, 1, 0}) : levelWith(1, {0, 0, 1, 1});
    props.update({{"headerData", row},
                  {"histo", std::move(histo)},
                  {"teamToken", text(in.fields, "team_token")},
                  {"groupToken", text(in.fields, "group_token")},
                  {"circleToken", in.viewer.circleToken}});
    if (from == 3)
        props["userToken"] = text(in.fields, "user_token");
    return teamStep(std::move(props), Hide::Left, "");
}

Setter memberForm(const char* form)
{
    // The closure keeps a view of the characters and not a copy, so `form` must outlive the
    // returned setter; a string literal does.
    const std::string_view name(form);
    return [name](const RouteInput& in) {
        rt::Record props{{"previousScreen", kTeam}};
        // This form takes its circle and team from the viewer. The reported group goes to
        // `destGroupToken`, and `groupToken` itself is emptied.
        if (name == "AddUserGRP") {
            props.update(own(in.viewer, {"circleToken", "teamToken"}));
            props.update({{"groupToken", ""},
                          {"destUserToken", text(in.fields, "user_token")},
                          {"destGroupToken", text(in.fields, "group_token")}});
            return props;
        }
        props.update({{"teamToken", text(in.fields, "team_token")},
                      {"groupToken", text(in.fields, "group_token")},
                      {"circleToken", text(in.fields, "circle_token")}});
        if (name == "AddUserTL")
            props["destUserToken"] = text(in.fields, "user_token");
        return props;
    };
}

}  // namespace routes
