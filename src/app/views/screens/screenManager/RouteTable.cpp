/*
 * Holds the navigation table of the app and the lookup in it. Small factories build the conditions
 * and setters, makeTable puts them into rows, routeTable builds the rows once, and findRoute picks
 * the first row that fits a screen, a report type and the current input. The factories run when
 * the table is built, while the functions they return run for each report, so whatever depends on
 * the viewer has to be read from RouteInput inside the returned function. Nothing here moves a
 * screen: the row found still has to be turned into a step.
 */
#include "views/screens/screenManager/RouteTable.h"

#include "views/screens/screenManager/CatalogueRoutes.h"
#include "views/screens/screenManager/ChallengeRoutes.h"
#include "views/screens/screenManager/ObjectifRoutes.h"
#include "views/screens/screenManager/RankingRoutes.h"
#include "views/screens/screenManager/SharedRoutes.h"
#include "views/screens/screenManager/TeamRoutes.h"
#include "views/screens/screenManager/UserListRoutes.h"

#include <array>
#include <initializer_list>

namespace routes {

namespace {

// ---- conditions

Condition viewerIs(std::initializer_list<const char*> roles)
{
    // Copied into strings because an initializer_list's array does not outlive the call, while the
    // condition lives as long as the table. The comparison is exact, so roles are given in lower
    // case, as Viewer holds them.
    std::vector<std::string> list(roles.begin(), roles.end());
    return [list](const RouteInput& in) {
        for (const std::string& role : list)
            if (in.viewer.role == role)
                return true;
        return false;
    };
}

Condition both(Condition a, Condition b)
{
    // The second condition runs only when the first holds. Neither may be empty: Route::holds
    // takes a missing condition as true, but calling an empty std::function here would throw.
    return [a, b](const RouteInput& in) { return a(in) && b(in); };
}

Condition hasText(const char* field)
{
    // The field may also hold a number, since text accepts numbers. Only the pointer to the name
    // is captured, so it must be a literal or live as long as the table; the same holds for the
    // two conditions below.
    return [field](const RouteInput& in) { return !text(in.fields, field).empty(); };
}

Condition button(const char* value)
{
    // The menu's choices share one report type, click, so this field is what tells them apart. A
    // missing button reads as empty text and matches none of the rows.
    return [value](const RouteInput& in) { return text(in.fields, "button") == value; };
}

Condition sourceContext(const char* context)
{
    // Reads the context property of the screen being left and not a context field of the report.
    // FonctionList needs this: its click_item means a ranking or the objectives depending on why
    // the list was opened.
    return [context](const RouteInput& in) { return text(in.source, "context") == context; };
}

const Condition byGroups = [](const RouteInput& in) { return in.viewer.byGroups(); };
const Condition withoutGroups = [](const RouteInput& in) { return !in.viewer.byGroups(); };
// Holds for ranking type 1, which sends the menu to SelectRankingTwoType; other values fall
// through to the row for SelectRankingOneType.
const Condition rankingTypeTwo = [](const RouteInput& in) { return in.viewer.rankingType == 1; };
const Condition byFonction = [](const RouteInput& in) { return in.viewer.useByFonction == 1; };

// ---- setters

Setter fixed(rt::Record props)
{
    // The same record for each report, whoever is signed in. It is captured by value and a copy is
    // returned, so a step that changes its properties does not touch the table.
    return [props](const RouteInput&) { return props; };
}

// Own tokens, then fixed properties.
Setter ownWith(std::initializer_list<const char*> tokens, rt::Record props)
{
    std::vector<const char*> names(tokens.begin(), tokens.end());
    return [names, props](const RouteInput& in) {
        rt::Record all = rt::Record::object();
        // The tokens are looked up here, at report time, so a table built once still follows a
        // change of user.
        for (const char* name : names)
            all.update(own(in.viewer, {name}));
        // Merged last, so a fixed property wins over an own token of the same name.
        all.update(props);
        return all;
    };
}

// The viewer's own profile, with the token taken from the viewer because the rows using it read no
// field of the report. With the default, previousScreen is written as null, which clears a link
// that an earlier visit may have set.
Setter ownProfile(rt::Record previous = nullptr)
{
    return [previous](const RouteInput& in) {
        return rt::Record{{"previousScreen", previous}, {"userToken", in.viewer.userToken}};
    };
}

// The report's person on the profile card, its link cleared: from the dashboard,
// back leads to the dashboard.
Setter reportedProfile()
{
    // The rows that use this ask for a non-empty user_token first, so the profile is not opened
    // for an empty token. The best team's row also asks for a team_token, although only the
    // person's is passed on.
    return [](const RouteInput& in) {
        return rt::Record{{"userToken", text(in.fields, "user_token")}, {"previousScreen", nullptr}};
    };
}

// The start of a RankingOne visit from a chooser: the viewer's own scope, then the context and the
// level. It leaves userBadgeData out, so a badge already on the screen is not changed by it.
Setter ownRanking(const char* context, int level, const char* previous)
{
    return ownWith({"circleToken", "teamToken", "destUserToken", "groupToken"},
                   {{"context", context}, {"level", level}, {"previousScreen", previous}});
}

// The rep dashboard's circles open the own team's general ranking in that mode.
Setter circle(const char* mode)
{
    // The null previousScreen matters for the way back: for a rep climbOne reads it as empty and
    // returns to the dashboard, not to a chooser. The null badge removes one left by an earlier
    // drill. No groupToken is among the tokens, unlike in ownRanking.
    return ownWith({"circleToken", "teamToken", "destUserToken"},
                   {{"context", "by_points_or_actions"},
                    {"level", 1},
                    {"userBadgeData", nullptr},
                    {"previousScreen", nullptr},
                    {"rankingMode", mode}});
}

// A wrapper is needed because the first level depends on the viewer, who is known only when the
// report arrives. The ranking setter is therefore built and called at once: for a group manager,
// for example, generalRankingLevel gives 3 and the properties hold level 3 with the own tokens.
// Back then leaves from that same level, as climbOne takes it for the top.
Setter generalRanking()
{
    return [](const RouteInput& in) {
        return ownRanking("by_points_or_actions", generalRankingLevel(in.viewer), "SelectRankingOneType")(in);
    };
}

// Reps skip the function list: the token and label that its rows would report come from the
// viewer's fonctionToken and poste. Context by_fonction and level 3 are the same as when the
// others tap a row of that list.
Setter repFonctionRanking(const char* chooser)
{
    return [chooser](const RouteInput& in) {
        rt::Record props = ownRanking("by_fonction", 3, chooser)(in);
        props["actionLabel"] = in.viewer.poste;
        props["fonctionToken"] = in.viewer.fonctionToken;
        return props;
    };
}

// Opens the second ranking. The badge has four cases: none writes null, short and full write one
// of the viewer's badges, and other text, such as the kept used by the rows, leaves userBadgeData
// out so the screen's badge is not changed. The level matters beyond the first display: all reps
// opened at 4 cannot be mistaken by climbTwo for the reps of a region, at 3, or of a team, at 1.
// previousScreen is not set, since climbTwo leaves for SelectRankingTwoType by name.
Setter rankingTwo(const char* context, int level, const char* badge)
{
    return [context, level, badge](const RouteInput& in) {
        rt::Record props = own(in.viewer, {"circleToken", "teamToken", "destUserToken", "regionToken"});
        props["context"] = context;
        props["level"] = level;
        // As a std::string, so that the tests below compare the characters and not the addresses.
        const std::string b = badge;
        if (b == "none")
            props["userBadgeData"] = nullptr;
        else if (b == "short")
            props["userBadgeData"] = in.viewer.shortBadge;
        else if (b == "full")
            props["userBadgeData"] = in.viewer.fullBadge;
        return props;
    };
}

// The flags come in the order CEO, GRP, TL, DC and name the roles for the list. At level 2 the
// rows pass 0, 0, 1, 0 for team leaders; at level 3, for a head with groups, 0, 1, 0, 0 for group
// managers. The record is put together once, when the table is built; only the own tokens are read
// for each report.
Setter userList(const char* context, int level, std::array<int, 4> flags, const char* previous)
{
    return ownWith({"teamToken", "circleToken", "groupToken"},
                   {{"period", "s"},
                    {"level", level},
                    {"withCEO", flags[0]},
                    {"withGRP", flags[1]},
                    {"withTL", flags[2]},
                    {"withDC", flags[3]},
                    {"context", context},
                    {"previousScreen", previous}});
}

// The flags of a team leader's list leave withGRP unchanged.
Setter teamLeaderUserList(const char* context, int withDC)
{
    // A property that is not in the record is not written, which is how withGRP keeps its value. A
    // row that needs it at 0 has to add it, as the add-action one does.
    return ownWith({"teamToken", "circleToken", "groupToken"},
                   {{"period", "s"},
                    {"level", 1},
                    {"withCEO", 0},
                    {"withTL", 0},
                    {"withDC", withDC},
                    {"context", context},
                    {"previousScreen", "SelectActionsType"}});
}

// A rule over the viewer and the state the route leaves.
Plan rule(std::optional<Step> (*fn)(Ranking, const RouteInput&), Ranking ranking)
{
    // Binds the ranking to one of the RankingRoutes functions, so both rankings share the code and
    // their rows differ only in the enum value. The function pointer and the enum are captured by
    // value, so nothing can go out of scope.
    return [fn, ranking](const RouteInput& in) { return fn(ranking, in); };
}

// Used mainly around the second ranking and its chooser, against the default of 0.5. RankingRoutes
// has the same 0.6 for RankingTwo, so the two need to change together for an even pace.
constexpr double kSlower = 0.6;

// Rows of one source and type are tried from top to bottom, so a narrow condition must stand above
// a wider one. For example click_by_team in SelectRankingTwoType: a head with groups takes the
// first row at level 3; a head without groups, or a team leader, the second at level 2; a group
// manager the third; a rep the last, which has no condition. Moving that last row up would hide
// the others. Where the rows all have conditions and none holds, as when a rep reports
// click_add_challenge, no route is found.
std::vector<Route> makeTable()
{
    const char* dash = DASHBOARD;
    // Designated initializers must follow the order of the fields in Route. Fields left out keep
    // their defaults: hide to the left, delay 0.5, highlight kept, acts while current. A row with
    // a plan gets target, properties, hide and delay from the step the plan returns, so those
    // columns would have no effect beside it; acts is not part of a step and is still set on the
    // row. The reads column is plain data that findRoute does not consult.
    return {
        // ---- the role dashboard, which always leaves to the left
        {.source = dash, .type = "click_avatar", .target = "Profil", .set = ownProfile(), .hide = Hide::Default,
         .delay = kSlower},
        {.source = dash, .type = "force_profil_update",
         .plan = [](const RouteInput& in) {
             // A plan, because two screens get properties while the set column can fill only the
             // target. The initializer is positional: target, set, hide, showFrom, delay,
             // highlight, so the order of Step's fields matters here.
             Step step{"UpdatePhoto", rt::Record::object(), Hide::Default, "", 0.5, Highlight::Kept};
             step.set["UpdatePhoto"] = {{"imageType", "avatar"}, {"previousScreen", "Profil"}};
             // Profil is prepared although it is not shown yet: UpdatePhoto names it as
             // previousScreen, so it must already hold the viewer's token when back leads there.
             // Its own link is null.
             step.set["Profil"] = {{"userToken", in.viewer.userToken}, {"previousScreen", nullptr}};
             return std::optional<Step>(step);
         }},
        {.source = dash, .type = "click_position", .target = "RankingOne", .set = circle("score"), .hide = Hide::Default,
         .acts = Acts::WhateverCurrent},
        {.source = dash, .type = "click_record", .target = "RankingOne", .set = circle("record"), .hide = Hide::Default,
         .acts = Acts::WhateverCurrent},
        {.source = dash, .type = "click_moyenne", .target = "RankingOne", .set = circle("moyenne"), .hide = Hide::Default,
         .acts = Acts::WhateverCurrent},
        {.source = dash, .type = "click_add_vente", .reads = {"team_token"}, .target = "AddVente",
         .set = [](const RouteInput& in) { return rt::Record{{"team_token", text(in.fields, "team_token")}}; },
         .hide = Hide::Default},
        {.source = dash, .type = "click_send_message", .target = "SendMessage", .hide = Hide::Default},
        {.source = dash, .type = "click_liste_challenges", .target = "ListeChallenges", .hide = Hide::Default},
        // The inbox's reply: the composer comes over the dashboard, which stays.
        {.source = dash, .type = "click_liste_message_message", .reads = {"users", "reply_to"}, .target = "SendMessage",
         .set = [](const RouteInput& in) {
             // A missing users field, or one that is not an array, gives an empty list of
             // recipients. previousScreen is null because the dashboard stays on display below, so
             // there is no hidden screen to return to.
             const rt::Record* users = rt::fieldOf(in.fields, "users", rt::Shape::Array);
             return rt::Record{{"usersList", users ? *users : rt::Record::array()},
                               {"replyTo", text(in.fields, "reply_to")},
                               {"previousScreen", nullptr}};
         },
         .hide = Hide::Stays},
        {.source = dash, .type = "click_best_team_name", .reads = {"team_token", "user_token"},
         .when = both(hasText("team_token"), hasText("user_token")), .target = "Profil", .set = reportedProfile(),
         .hide = Hide::Default},
        {.source = dash, .type = "click_best_rep_name", .reads = {"user_token"}, .when = hasText("user_token"),
         .target = "Profil", .set = reportedProfile(), .hide = Hide::Default},

        // ---- the side menu: its choice hides whatever screen is current
        {.source = "Menu", .type = "click", .reads = {"button"}, .when = button("dashboard"), .target = dash,
         .hide = Hide::Default, .delay = 0, .acts = Acts::WhateverCurrent},
        {.source = "Menu", .type = "click", .reads = {"button"}, .when = both(button("catalogue"), viewerIs({"ceo"})),
         .target = "SelectProduct", .set = fixed({{"context", "context_add_actions"}, {"previousScreen", nullptr}}),
         .hide = Hide::Default, .acts = Acts::WhateverCurrent},
        {.source = "Menu", .type = "click", .reads = {"button"}, .when = button("catalogue"), .target = "SelectProduct",
         .set = fixed({{"context", "context_view_actions"}, {"previousScreen", nullptr}}), .hide = Hide::Default,
         .acts = Acts::WhateverCurrent},
        {.source = "Menu", .type = "click", .reads = {"button"}, .when = both(button("ranking"), rankingTypeTwo),
         .plan = [](const RouteInput&) {
             // A plan again, because the property goes to SelectRankingOneType while
             // SelectRankingTwoType is the target. The row stands above the plain ranking one,
             // which would otherwise take viewers of both ranking types.
             Step step{"SelectRankingTwoType", rt::Record::object(), Hide::Default, "", 0.5, Highlight::Kept};
             step.set["SelectRankingOneType"] = {{"previousScreen", nullptr}};
             return std::optional<Step>(step);
         },
         .acts = Acts::WhateverCurrent},
        {.source = "Menu", .type = "click", .reads = {"button"}, .when = button("ranking"),
         .target = "SelectRankingOneType", .set = fixed({{"previousScreen", nullptr}}), .hide = Hide::Default,
         .acts = Acts::WhateverCurrent},
        {.source = "Menu", .type = "click", .reads = {"button"}, .when = button("profil"), .target = "Profil",
         .set = ownProfile(), .hide = Hide::Default, .acts = Acts::WhateverCurrent},
        {.source = "Menu", .type = "click", .reads = {"button"}, .when = button("parametres"), .target = "Parametres",
         .set = fixed({{"previousScreen", nullptr}}), .hide = Hide::Default, .acts = Acts::WhateverCurrent},
        {.source = "Menu", .type = "click", .reads = {"button"}, .when = button("team"), .target = "Team",
         .set = teamFromMenu, .hide = Hide::Default, .acts = Acts::WhateverCurrent},
        {.source = "Menu", .type = "click", .reads = {"button"}, .when = button("ventes"), .target = "SelectActionsType",
         .hide = Hide::Default, .acts = Acts::WhateverCurrent},
        {.source = "Menu", .type = "click", .reads = {"button"}, .when = button("challenges"),
         .target = "ListeChallenges", .hide = Hide::Default, .acts = Acts::WhateverCurrent},
        {.source = "Menu", .type = "click", .reads = {"button"}, .when = both(button("objectifs"), byFonction),
         .target = "SelectObjectifType", .hide = Hide::Default, .acts = Acts::WhateverCurrent},
        // Without job functions the chooser is skipped: its general choice at once.
        {.source = "Menu", .type = "click", .reads = {"button"}, .when = button("objectifs"),
         .plan = [](const RouteInput& in) { return objectifsGeneral(in, GeneralChoice::FromMenu); },
         .acts = Acts::WhateverCurrent},

        // ---- the home corner and the user badge act on whichever screen is current
        {.source = "HomeButton", .type = "click_home", .plan = homeStep, .acts = Acts::WhileSomeCurrent},
        {.source = "UserBadge", .type = "click_profil", .reads = {"user_token"}, .plan = profile(),
         .acts = Acts::WhileSomeCurrent},

        // ---- profile, photo, composer, settings
        {.source = "Profil", .type = "click_back", .plan = back()},
        {.source = "Profil", .type = "click_message", .reads = {"users"}, .target = "SendMessage",
         .set = [](const RouteInput& in) {
             // Null unless the field is an array; the composer then gets an empty list. Unlike the
             // reply from the dashboard, this row names a previousScreen, since the profile is
             // hidden and has to come back.
             const rt::Record* users = rt::fieldOf(in.fields, "users", rt::Shape::Array);
             return rt::Record{{"usersList", users ? *users : rt::Record::array()}, {"previousScreen", "Profil"}};
         }},
        {.source = "Profil", .type = "click_photo", .target = "UpdatePhoto",
         .set = fixed({{"imageType", "avatar"}, {"previousScreen", "Profil"}})},
        {.source = "UpdatePhoto", .type = "click_back", .plan = back(0.5, BackHighlight::OnDashboard, Hide::Default)},
        {.source = "SendMessage", .type = "click_back", .plan = back(0.5, BackHighlight::Kept, Hide::Default)},
        {.source = "Parametres", .type = "click_back", .plan = back()},
        {.source = "Parametres", .type = "add_fonction", .target = "FonctionList",
         .set = fixed({{"context", "context_params"}, {"previousScreen", "Parametres"}}), .showFrom = "right"},

        // ---- the rankings of people
        {.source = "RankingOne", .type = "click_item", .reads = {"user_token", "data"},
         .plan = rule(rankingDrill, Ranking::One)},
        {.source = "RankingOne", .type = "click_item_profile", .reads = {"user_token"}, .plan = profile()},
        {.source = "RankingOne", .type = "click_item_actions", .reads = {"user_token", "data", "produitToken"},
         .plan = rule(rankingActions, Ranking::One)},
        {.source = "RankingOne", .type = "click_back", .plan = rule(rankingClimb, Ranking::One)},
        {.source = "RankingTwo", .type = "click_item", .reads = {"user_token", "data"},
         .plan = rule(rankingDrill, Ranking::Two)},
        {.source = "RankingTwo", .type = "click_item_profile", .reads = {"user_token"}, .plan = profile(kSlower)},
        {.source = "RankingTwo", .type = "click_item_actions", .reads = {"user_token", "data"},
         .plan = rule(rankingActions, Ranking::Two)},
        {.source = "RankingTwo", .type = "click_back", .plan = rule(rankingClimb, Ranking::Two)},

        // ---- the ranking choosers and the job-function list
        {.source = "SelectRankingOneType", .type = "click_back", .plan = back()},
        {.source = "SelectRankingOneType", .type = "click_general", .target = "RankingOne", .set = generalRanking()},
        {.source = "SelectRankingOneType", .type = "click_by_type", .when = viewerIs({"ceo"}), .target = "ProductList",
         .set = ownWith({"circleToken"},
                        {{"context", "context_classement_by_circle"}, {"teamToken", ""}, {"previousScreen", "SelectRankingOneType"}})},
        {.source = "SelectRankingOneType", .type = "click_by_type", .when = viewerIs({"grp"}), .target = "ProductList",
         .set = ownWith({"circleToken", "groupToken"},
                        {{"context", "context_classement_by_group"}, {"teamToken", ""}, {"previousScreen", "SelectRankingOneType"}})},
        {.source = "SelectRankingOneType", .type = "click_by_type", .when = viewerIs({"tl", "dc"}), .target = "ProductList",
         .set = ownWith({"circleToken", "teamToken"},
                        {{"context", "context_classement_by_team"}, {"previousScreen", "SelectRankingOneType"}})},
        {.source = "SelectRankingOneType", .type = "click_by_fonction", .when = viewerIs({"dc"}), .target = "RankingOne",
         .set = repFonctionRanking("SelectRankingOneType")},
        {.source = "SelectRankingOneType", .type = "click_by_fonction", .target = "FonctionList",
         .set = fixed({{"context", "context_ranking"}, {"previousScreen", "SelectRankingOneType"}})},

        {.source = "SelectRankingTwoType", .type = "click_back", .plan = back(kSlower)},
        {.source = "SelectRankingTwoType", .type = "click_all_delegues", .when = viewerIs({"dc"}), .target = "RankingTwo",
         .set = rankingTwo("by_all_delegues", 4, "none"), .delay = kSlower},
        {.source = "SelectRankingTwoType", .type = "click_all_delegues", .target = "RankingTwo",
         .set = rankingTwo("by_all_delegues", 4, "full"), .delay = kSlower},
        {.source = "SelectRankingTwoType", .type = "click_by_region", .when = viewerIs({"ceo", "grp"}),
         .target = "RankingTwo", .set = rankingTwo("by_all_delegues_by_region", 3, "kept"), .delay = kSlower},
        {.source = "SelectRankingTwoType", .type = "click_by_region", .target = "RankingTwo",
         .set = rankingTwo("by_all_delegues", 3, "none"), .delay = kSlower},
        {.source = "SelectRankingTwoType", .type = "click_by_team", .when = both(viewerIs({"ceo"}), byGroups),
         .target = "RankingTwo", .set = rankingTwo("by_all_delegues_by_team", 3, "kept"), .delay = kSlower},
        {.source = "SelectRankingTwoType", .type = "click_by_team", .when = viewerIs({"ceo", "tl"}),
         .target = "RankingTwo", .set = rankingTwo("by_all_delegues_by_team", 2, "kept"), .delay = kSlower},
        {.source = "SelectRankingTwoType", .type = "click_by_team", .when = viewerIs({"grp"}), .target = "RankingTwo",
         .set = rankingTwo("by_all_delegues_by_team", 2, "short"), .delay = kSlower},
        {.source = "SelectRankingTwoType", .type = "click_by_team", .target = "RankingTwo",
         .set = rankingTwo("by_all_delegues", 2, "kept"), .delay = kSlower},
        {.source = "SelectRankingTwoType", .type = "click_by_type", .when = viewerIs({"ceo", "grp"}),
         .target = "ProductList",
         .set = ownWith({"circleToken"},
                        {{"context", "context_classement_by_circle"}, {"teamToken", ""}, {"previousScreen", "SelectRankingTwoType"}}),
         .delay = kSlower},
        {.source = "SelectRankingTwoType", .type = "click_by_type", .target = "ProductList",
         .set = ownWith({"circleToken", "teamToken"},
                        {{"context", "context_classement_by_team"}, {"previousScreen", "SelectRankingTwoType"}}),
         .delay = kSlower},
        {.source = "SelectRankingTwoType", .type = "click_by_fonction", .when = viewerIs({"dc"}), .target = "RankingOne",
         .set = repFonctionRanking("SelectRankingTwoType")},
        {.source = "SelectRankingTwoType", .type = "click_by_fonction", .target = "FonctionList",
         .set = fixed({{"context", "context_ranking"}, {"previousScreen", "SelectRankingTwoType"}})},

        {.source = "FonctionList", .type = "click_back", .plan = back()},
        {.source = "FonctionList", .type = "click_item", .reads = {"fonction_token", "fonction_name"},
         .when = sourceContext("context_ranking"), .target = "RankingOne",
         .set = [](const RouteInput& in) {
             // Level 3 with by_fonction is the top in climbOne for the head, group manager and
             // team leader, so back returns to this list. The step out then sets the list's
             // context to context_ranking again, and the next tap is matched by this same row.
             rt::Record props = own(in.viewer, {"circleToken", "teamToken", "destUserToken", "groupToken"});
             props.update({{"context", "by_fonction"},
                           {"actionLabel", text(in.fields, "fonction_name")},
                           {"fonctionToken", text(in.fields, "fonction_token")},
                           {"level", 3}});
             return props;
         }},
        {.source = "FonctionList", .type = "click_item", .reads = {"fonction_token", "fonction_name"},
         .when = sourceContext("context_objectifs"), .target = "PctObjectifs",
         .set = [](const RouteInput& in) {
             // Only the circle's token is taken from the viewer; the function comes from the
             // tapped row. Fields missing from the report are written as empty text, not left out,
             // so an older value does not stay.
             return rt::Record{{"context", "by_fonction"},
                               {"circleToken", in.viewer.circleToken},
                               {"fonctionToken", text(in.fields, "fonction_token")},
                               {"actionLabel", text(in.fields, "fonction_name")},
                               {"previousScreen", "FonctionList"}};
         },
         .showFrom = "right"},

        // ---- the actions hub, the actions, the add-action form, the user list
        {.source = "SelectActionsType", .type = "click_back", .plan = back()},
        {.source = "SelectActionsType", .type = "click_by_delegue", .when = viewerIs({"dc"}), .target = "Ventes",
         .set = ownWith({"destUserToken"},
                        {{"previousScreen", "SelectActionsType"}, {"context", "context_by_user"}, {"userBadgeData", nullptr}})},
        {.source = "SelectActionsType", .type = "click_by_delegue", .when = viewerIs({"tl"}), .target = "UserList",
         .set = teamLeaderUserList("context_view_actions", 1)},
        {.source = "SelectActionsType", .type = "click_by_delegue",
         .when = [](const RouteInput& in) { return in.viewer.is("grp") || (in.viewer.is("ceo") && !in.viewer.byGroups()); },
         .target = "UserList", .set = userList("context_view_actions", 2, {0, 0, 1, 0}, "SelectActionsType")},
        {.source = "SelectActionsType", .type = "click_by_delegue", .when = viewerIs({"ceo"}), .target = "UserList",
         .set = userList("context_view_actions", 3, {0, 1, 0, 0}, "SelectActionsType")},
        {.source = "SelectActionsType", .type = "click_add_action", .when = viewerIs({"tl"}), .target = "UserList",
         .set = [](const RouteInput& in) {
             rt::Record props = teamLeaderUserList("context_add_action", 1)(in);
             // The base properties leave this flag out, so without this line the value from an
             // earlier use of UserList would stay. The row for viewing actions accepts that; this
             // one forces 0.
             props["withGRP"] = 0;
             return props;
         }},
        {.source = "SelectActionsType", .type = "click_add_action",
         .when = [](const RouteInput& in) { return in.viewer.is("grp") || (in.viewer.is("ceo") && !in.viewer.byGroups()); },
         .target = "UserList", .set = userList("context_add_action", 2, {0, 0, 1, 0}, "SelectActionsType")},
        {.source = "SelectActionsType", .type = "click_add_action", .when = viewerIs({"ceo"}), .target = "UserList",
         .set = userList("context_add_action", 3, {0, 1, 0, 0}, "SelectActionsType")},
        {.source = "SelectActionsType", .type = "click_by_type", .when = viewerIs({"dc", "tl"}), .target = "ProductList",
         .set = ownWith({"teamToken", "circleToken"},
                        {{"context", "context_view_actions_by_team"}, {"previousScreen", "SelectActionsType"}})},
        {.source = "SelectActionsType", .type = "click_by_type", .when = viewerIs({"grp"}), .target = "ProductList",
         .set = ownWith({"groupToken", "circleToken"},
                        {{"context", "context_view_actions_by_group"}, {"previousScreen", "SelectActionsType"}})},
        {.source = "SelectActionsType", .type = "click_by_type", .when = viewerIs({"ceo"}), .target = "ProductList",
         .set = ownWith({"groupToken", "circleToken"},
                        {{"context", "context_view_actions_by_circle"}, {"previousScreen", "SelectActionsType"}})},

        {.source = "ProductList", .type = "click_back", .plan = back()},
        {.source = "ProductList", .type = "click_item", .reads = {"produit_token", "label", "context"},
         .when = both(productListIn({"context_view_actions_by_circle", "context_view_actions_by_group"}),
                      [](const RouteInput& in) { return in.viewer.is("grp") || (in.viewer.is("ceo") && !in.viewer.byGroups()); }),
         .target = "UserList", .set = productUsers(2, {0, 0, 1, 0})},
        {.source = "ProductList", .type = "click_item", .reads = {"produit_token", "label", "context"},
         .when = both(productListIn({"context_view_actions_by_circle"}), viewerIs({"ceo"})), .target = "UserList",
         .set = productUsers(3, {0, 1, 0, 0})},
        {.source = "ProductList", .type = "click_item", .reads = {"produit_token", "label", "context"},
         .when = both(productListIn({"context_view_actions_by_team"}), viewerIs({"dc", "tl"})), .target = "Ventes",
         .set = productActions()},
        {.source = "ProductList", .type = "click_item", .reads = {"produit_token", "label", "context"},
         .when = productListIn({"context_classement_by_circle", "context_classement_by_group"}), .target = "RankingOne",
         .set = productRanking(0)},
        {.source = "ProductList", .type = "click_item", .reads = {"produit_token", "label", "context"},
         .when = productListIn({"context_classement_by_team"}), .target = "RankingOne", .set = productRanking(1)},

        {.source = "Ventes", .type = "click_back", .plan = back()},
        {.source = "AddVente", .type = "click_back", .plan = back(0.5, BackHighlight::Always, Hide::Default)},
        // The photo's token goes into the line being entered, not a copy of it.
        {.source = "AddVente", .type = "click_photo", .reads = {"selectedProduct"}, .target = "UpdatePhoto",
         .set = fixed({{"imageType", "photo"}, {"callbackData", "line_in_progress"}, {"previousScreen", "AddVente"}})},

        {.source = "UserList", .type = "click_back", .reads = {"context"}, .plan = userListBack},
        {.source = "UserList", .type = "click_item",
         .reads = {"user_token", "role", "team_token", "group_token", "context"}, .plan = userListDrill},

        // ---- the member list and its forms
        {.source = "Team", .type = "click_back", .when = teamUnderALeader, .plan = teamUpToLeaders},
        {.source = "Team", .type = "click_back", .when = teamUnderAGroupManager, .plan = teamUpToGroupManagers},
        {.source = "Team", .type = "click_back", .plan = teamToDashboard},
        {.source = "Team", .type = "click_item", .reads = {"user_token", "team_token", "group_token", "data"},
         .when = teamAt(3), .plan = teamDrill},
        {.source = "Team", .type = "click_item", .reads = {"user_token", "team_token", "group_token", "data"},
         .when = teamAt(2), .plan = teamDrill},
        {.source = "Team", .type = "click_item", .reads = {"user_token"}, .plan = profile()},
        {.source = "Team", .type = "click_item_profile", .reads = {"user_token"}, .plan = profile()},
        {.source = "Team", .type = "add_dc", .reads = {"team_token", "group_token", "circle_token"}, .target = "AddUserDC",
         .set = memberForm("AddUserDC")},
        {.source = "Team", .type = "add_tl", .reads = {"team_token", "group_token", "circle_token", "user_token"},
         .when = viewerIs({"grp", "ceo"}), .target = "AddUserTL", .set = memberForm("AddUserTL")},
        {.source = "Team", .type = "add_grp", .reads = {"group_token", "user_token"}, .when = viewerIs({"ceo"}),
         .target = "AddUserGRP", .set = memberForm("AddUserGRP")},
        {.source = "AddUserDC", .type = "click_back", .plan = back()},
        {.source = "AddUserTL", .type = "click_back", .plan = back()},
        {.source = "AddUserGRP", .type = "click_back", .plan = back()},

        // ---- the catalogue and the product form
        {.source = "SelectProduct", .type = "click_back", .plan = back()},
        {.source = "SelectProduct", .type = "click_item_nat", .reads = {"data"}, .when = viewerIs({"ceo"}),
         .target = "AddProduct",
         .set = [](const RouteInput& in) {
             // The tapped product is passed on whole. When data is not an object, updatingData is
             // written as null, which also clears a product from an earlier edit.
             const rt::Record* product = rt::fieldOf(in.fields, "data", rt::Shape::Object);
             return rt::Record{{"context", "context_update_product"},
                               {"updatingData", product ? *product : rt::Record(nullptr)},
                               {"previousScreen", "SelectProduct"}};
         }},
        {.source = "SelectProduct", .type = "click_add_product", .when = viewerIs({"ceo"}), .target = "AddProduct",
         .set = fixed({{"context", "context_new_product"}, {"previousScreen", "SelectProduct"}})},
        {.source = "AddProduct", .type = "click_back", .plan = back()},

        // ---- the challenges: the list hands its card's record itself to the detail,
        // which hands the same to the ranking
        {.source = "ListeChallenges", .type = "click_back", .plan = back()},
        {.source = "ListeChallenges", .type = "click_item_profil", .reads = {"user_token"}, .plan = profile()},
        {.source = "ListeChallenges", .type = "click_details_challenge", .reads = {"challenge_data"},
         .target = "DetailChallenge", .set = fixed({{"challengeData", "opened_card"}}), .delay = 0.7},
        {.source = "ListeChallenges", .type = "click_add_challenge", .when = viewerIs({"tl", "grp", "ceo"}),
         .target = "SelectChallengeTeamTypeV2", .set = fixed({{"previousScreen", "ListeChallenges"}})},
        {.source = "SelectChallengeTeamTypeV2", .type = "click_back", .plan = back()},
        // The wizard: each kind starts a new challenge; the objective step and the product
        // step carry their answers into the form, which the list reloads after.
        {.source = "SelectChallengeTeamTypeV2", .type = "click_one_team", .target = "AddChallenge",
         .set = newChallenge("one_team")},
        {.source = "SelectChallengeTeamTypeV2", .type = "click_inter_team", .target = "AddChallenge",
         .set = newChallenge("inter_team")},
        {.source = "SelectChallengeTeamTypeV2", .type = "click_inter_grp", .target = "AddChallenge",
         .set = newChallenge("inter_grp")},
        {.source = "SelectChallengeTeamTypeV2", .type = "click_par_fonction", .target = "AddChallenge",
         .set = newChallenge("par_fonction")},
        {.source = "AddChallenge", .type = "click_back", .target = "ListeChallenges", .hide = Hide::Right,
         .showFrom = "left"},
        {.source = "AddChallenge", .type = "objectifs", .target = "ObjectifsChallenge", .acts = Acts::WhateverCurrent},
        {.source = "AddChallenge", .type = "click_back_new", .target = "ListeChallenges", .hide = Hide::Right,
         .showFrom = "left_new"},
        {.source = "ObjectifsChallenge", .type = "click_back", .target = "AddChallenge", .hide = Hide::Right,
         .showFrom = "left"},
        {.source = "ObjectifsChallenge", .type = "click_ok", .reads = {"objectif_type", "points", "actions", "groseilles"},
         .plan = objectiveChosen},
        {.source = "SelectProductChallenge", .type = "click_ok", .plan = productsChosen(true)},
        {.source = "SelectProductChallenge", .type = "click_back", .plan = productsChosen(false)},
        {.source = "DetailChallenge", .type = "click_back", .target = "ListeChallenges", .hide = Hide::Right,
         .showFrom = "left"},
        {.source = "DetailChallenge", .type = "click_delete", .target = "ListeChallenges", .hide = Hide::Right,
         .showFrom = "left_new"},
        {.source = "DetailChallenge", .type = "click_classement", .reads = {"data"}, .target = "ChallengeRanking",
         .set = fixed({{"challengeData", "detail_record"}, {"previousScreen", "DetailChallenge"}}), .showFrom = "right",
         .delay = kSlower},
        {.source = "DetailChallenge", .type = "click_message", .reads = {"users"}, .target = "SendMessage",
         .set = [](const RouteInput& in) {
             const rt::Record* users = rt::fieldOf(in.fields, "users", rt::Shape::Array);
             return rt::Record{{"usersList", users ? *users : rt::Record::array()}, {"previousScreen", "DetailChallenge"}};
         }},
        {.source = "ChallengeRanking", .type = "click_back", .plan = back()},
        {.source = "ChallengeRanking", .type = "click_item_profile", .reads = {"user_token"}, .plan = profile()},
        {.source = "ChallengeRanking", .type = "click_item_actions", .reads = {"user_token", "data", "challenge_token"},
         .target = "Ventes",
         .set = [](const RouteInput& in) {
             // Here the whole data record serves as the badge, whereas rankingActions takes the
             // user object inside it. If data is not an object the badge is null.
             const rt::Record* data = rt::fieldOf(in.fields, "data", rt::Shape::Object);
             return rt::Record{{"context", "context_by_user_by_challenge"},
                               {"destUserToken", text(in.fields, "user_token")},
                               {"challengeToken", text(in.fields, "challenge_token")},
                               {"userBadgeData", data ? *data : rt::Record(nullptr)},
                               {"previousScreen", "ChallengeRanking"}};
         }},

        // ---- the objectives
        {.source = "SelectObjectifType", .type = "click_back", .plan = back()},
        {.source = "SelectObjectifType", .type = "click_fonction", .when = viewerIs({"dc"}), .target = "PctObjectifs",
         .set = [](const RouteInput& in) {
             // The rep's short cut past FonctionList: the same properties as a tap in that list
             // gives, but filled from the viewer's fonctionToken and poste, and with the chooser
             // as previousScreen because the list was not visited. The row for the other roles has
             // no condition and must stay below this one.
             return rt::Record{{"circleToken", in.viewer.circleToken},
                               {"fonctionToken", in.viewer.fonctionToken},
                               {"actionLabel", in.viewer.poste},
                               {"context", "by_fonction"},
                               {"previousScreen", "SelectObjectifType"}};
         },
         .showFrom = "right"},
        {.source = "SelectObjectifType", .type = "click_fonction", .target = "FonctionList",
         .set = fixed({{"context", "context_objectifs"}, {"previousScreen", "SelectObjectifType"}}), .showFrom = "right"},
        {.source = "SelectObjectifType", .type = "click_general",
         .plan = [](const RouteInput& in) { return objectifsGeneral(in, GeneralChoice::FromChooser); }},
        {.source = "PctObjectifs", .type = "click_back", .plan = back()},
        {.source = "PctObjectifs", .type = "click_item_profil", .reads = {"user_token"}, .plan = profile()},
    };
}

}  // namespace

const std::vector<Route>& routeTable()
{
    // Built on the first call and then kept until the program ends; C++ makes sure that happens
    // once even with several threads. The first call has to come after static initialization,
    // because rows copy conditions such as rankingTypeTwo, which are namespace objects of this
    // file.
    static const std::vector<Route> table = makeTable();
    return table;
}

// The table is not changed after it is built, so the pointer returned stays valid and need not be
// released. The input must already hold the viewer, the report's fields and the source's
// properties, since the conditions read all three.
const Route* findRoute(const std::string& source, const std::string& type, const RouteInput& in)
{
    // A linear search in table order, which gives the rule that the first row wins. The condition
    // is tested last, so it runs only for rows of this source and type. For example FonctionList,
    // click_item, with the list's context at context_objectifs: the context_ranking row fails and
    // the next one, to PctObjectifs, is returned.
    for (const Route& route : routeTable())
        if (route.source == source && route.type == type && route.holds(in))
            return &route;
    // No row fits, which is a normal result: a tap in FonctionList opened with context_params, for
    // instance, has no route. Callers have to handle null.
    return nullptr;
}

}  // namespace routes
