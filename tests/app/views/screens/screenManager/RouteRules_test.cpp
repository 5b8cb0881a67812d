// The state-dependent routes as tables, without screens: the rankings' drill-down and
// climb back, the user list's history, the objectives' general choice.

#include "views/screens/screenManager/ObjectifRoutes.h"
#include "views/screens/screenManager/RankingRoutes.h"
#include "views/screens/screenManager/ScreenCatalogue.h"
#include "views/screens/screenManager/RouteTable.h"
#include "views/screens/screenManager/UserListRoutes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

using namespace routes;

namespace {

// Feeds hand-made inputs to the route functions and compares the steps they return, with no
// screen, clock or server involved. A RouteInput holds the viewer, the properties of the reporting
// screen (source) and the report itself (fields). The result is an optional Step: empty for no
// route, otherwise a target, how to hide and show, and in set the properties to write, keyed by
// screen name. Going down writes rows into a memory (histo or historique) that the way back reads,
// so the tables for the two directions must agree on its indices.
Viewer viewer(const std::string& role, int useGroup = 1, int useByFonction = 1, int rankingType = 0)
{
    Viewer v;
    v.role = role;
    v.useGroup = useGroup;
    v.useByFonction = useByFonction;
    v.rankingType = rankingType;
    v.userToken = "me";
    v.teamToken = "my-team";
    v.groupToken = "my-group";
    v.circleToken = "my-circle";
    v.shortBadge = {{"user_token", "me"}, {"role", role}};
    return v;
}

// The team and group tokens derive from the person's own, so a copied token shows whose it was:
// person("g", "GRP") has "g-team" and "g-group", which cannot be mistaken for the viewer's
// "my-team" and "my-group".
rt::Record person(const std::string& token, const std::string& role)
{
    return {{"user_token", token}, {"role", role}, {"team_token", token + "-team"}, {"group_token", token + "-group"}};
}

// Source is the ranking as it stands, fields what a tap on the row reports. An empty row object is
// allowed and gives an empty user_token; the climb tests use it because a back has no row.
RouteInput rankingRow(const Viewer& v, const char* name, const std::string& context, int level, const rt::Record& row,
                      rt::Record histo = rt::Record::array())
{
    RouteInput in;
    in.viewer = v;
    in.sourceName = name;
    in.source = {{"context", context}, {"level", level}, {"histo", std::move(histo)}, {"previousScreen", nullptr}};
    in.fields = {{"user_token", row.value("user_token", "")}, {"data", {{"user", row}, {"period", "s"}, {"mode", "points"}}}};
    return in;
}

// One line of the drill-down table. newLevel is 0 and histoIndex -1 where they do not apply. The
// histo index is the level being left: the head going from level 3 into a group writes the row at
// index 3.
struct DrillCase {
    const char* viewer;
    int level;
    const char* rowRole;
    bool ownRow;
    const char* target;  // "" for nothing
    int newLevel;        // on the ranking, when it is the target
    int histoIndex;      // -1 for none written
    bool badgeIsRow;
};

// The same role is settled before the drill-down by role. A leader on another leader gets the
// profile; on the own row the level decides: 3 goes to 2, 2 goes to 1, 1 opens the profile and 4
// gives nothing. For different roles, a step exists only downwards, and a rep gets the profile.
TEST(RankingOneDrill, FollowsTheFirstRuleThatMatchesTheViewerTheLevelAndTheRowRole)
{
    const DrillCase cases[] = {
        {"tl", 2, "TL", false, "Profil", 0, -1, false},       // same role, another person
        {"tl", 1, "TL", true, "Profil", 0, -1, false},        // own row at level 1
        {"tl", 2, "TL", true, "RankingOne", 1, -1, false},    // own row at level 2
        {"grp", 3, "GRP", true, "RankingOne", 2, -1, false},  // own row at level 3
        {"tl", 4, "TL", true, "", 0, -1, false},              // own row at any other level
        {"ceo", 3, "GRP", false, "RankingOne", 2, 3, true},   // head into a group
        {"ceo", 2, "TL", false, "RankingOne", 1, 2, true},    // head into a team
        {"grp", 2, "TL", false, "RankingOne", 1, 2, true},    // group manager into a team
        {"dc", 1, "TL", false, "Profil", 0, -1, false},       // a rep on a leader
        {"tl", 2, "GRP", false, "", 0, -1, false},            // a leader on a group manager
        {"grp", 3, "CEO", false, "", 0, -1, false},           // a group manager on the head
    };
    for (const DrillCase& c : cases) {
        SCOPED_TRACE(std::string(c.viewer) + " level " + std::to_string(c.level) + " on " + c.rowRole);
        // The token "me" is the viewer's own, so it is what makes a row the own one.
        const rt::Record row = person(c.ownRow ? "me" : "other", c.rowRole);
        const auto step = rankingDrill(Ranking::One, rankingRow(viewer(c.viewer), "RankingOne", "by_points_or_actions", c.level, row));
        // An empty target string stands for a tap that must give no step at all, not a step with
        // an empty target.
        if (!*c.target) {
            EXPECT_FALSE(step);
            continue;
        }
        ASSERT_TRUE(step);
        EXPECT_EQ(step->target, c.target);
        EXPECT_EQ(step->hide, Hide::Left);
        EXPECT_EQ(step->delay, 0.5);
        if (step->target == "Profil") {
            // A drill to the profile writes the person and the name of the ranking to go back to;
            // the checks on level and memory below do not apply to it.
            EXPECT_EQ(step->set["Profil"]["userToken"], row["user_token"]);
            EXPECT_EQ(step->set["Profil"]["previousScreen"], "RankingOne");
            continue;
        }
        const rt::Record& props = step->set["RankingOne"];
        // An empty showFrom leaves the direction open, unlike the climb, which asks for "left".
        EXPECT_EQ(step->showFrom, "");
        EXPECT_EQ(props["level"], c.newLevel);
        // The scope comes from the tapped row, not from the viewer: for another person's row it is
        // "other-team" and "other-group".
        EXPECT_EQ(props["teamToken"], row["team_token"]);
        EXPECT_EQ(props["groupToken"], row["group_token"]);
        // Stepping into somebody else's group or team shows that person as badge; going down
        // through the own row clears it. The null is written as a value, so an older badge does
        // not stay.
        EXPECT_EQ(props["userBadgeData"], c.badgeIsRow ? row : rt::Record(nullptr));
        EXPECT_FALSE(props.contains("context")) << "the first ranking keeps its context";
        // Steps through the own row leave no memory, and the property must then be absent, since
        // an empty one would overwrite what the ranking remembers.
        if (c.histoIndex < 0)
            EXPECT_FALSE(props.contains("histo"));
        else
            EXPECT_EQ(props["histo"][c.histoIndex], row);
    }
}

// Even when the step leads to the profile, the ranking left behind is written to.
TEST(RankingOneDrill, ARepOrTheOwnRowAtLevelOneSetsTheRankingsGroupAndClearsItsBadge)
{
    const rt::Record leader = person("other", "TL");
    const auto step = rankingDrill(Ranking::One, rankingRow(viewer("dc"), "RankingOne", "by_points_or_actions", 1, leader));
    ASSERT_TRUE(step);
    // The whole record is compared, so a level, a team or a memory written by mistake would fail
    // here.
    EXPECT_EQ(step->set["RankingOne"], (rt::Record{{"groupToken", "other-group"}, {"userBadgeData", nullptr}}));
}

// The second ranking has two further contexts: a region row opens the reps of the region at level
// 3, a team row those of the team at level 1. In by_all_delegues the role decides as in the first
// ranking.
TEST(RankingTwoDrill, RegionAndTeamRowsOpenTheirRepsAndTheRestFollowTheFirstRankingsRules)
{
    struct Case {
        const char* viewer;
        const char* context;
        int level;
        const char* rowRole;
        const char* target;
        const char* newContext;  // "" when kept
        int newLevel;
        int histoIndex;
    };
    // Unlike the first ranking, the head's step from level 3 into a group is remembered at index
    // 2, and a group manager's step into a team is not remembered. The climb of the second ranking
    // reads the same index 2.
    const Case cases[] = {
        {"ceo", "by_all_delegues_by_region", 3, "GRP", "RankingTwo", "by_all_delegues", 3, -1},
        {"grp", "by_all_delegues_by_region", 3, "GRP", "RankingTwo", "by_all_delegues", 3, -1},
        {"tl", "by_all_delegues_by_team", 2, "TL", "RankingTwo", "by_all_delegues", 1, -1},
        {"ceo", "by_all_delegues", 3, "GRP", "RankingTwo", "", 2, 2},  // the head's group step at index 2
        {"grp", "by_all_delegues", 2, "TL", "RankingTwo", "", 1, -1},  // no memory of a team step
        {"dc", "by_all_delegues", 4, "TL", "Profil", "", 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.viewer) + " " + c.context + " " + c.rowRole);
        const rt::Record row = person("other", c.rowRole);
        const auto step = rankingDrill(Ranking::Two, rankingRow(viewer(c.viewer), "RankingTwo", c.context, c.level, row));
        ASSERT_TRUE(step);
        EXPECT_EQ(step->target, c.target);
        // The second ranking waits 0.6 between hide and show, the first 0.5.
        EXPECT_EQ(step->delay, 0.6);
        // Like the group of the first ranking, the region is written to the ranking although the
        // profile is the target.
        if (step->target == "Profil") {
            EXPECT_EQ(step->set["RankingTwo"]["regionToken"], "other-group");
            continue;
        }
        const rt::Record& props = step->set["RankingTwo"];
        EXPECT_EQ(props["level"], c.newLevel);
        EXPECT_EQ(props["regionToken"], "other-group");
        // The second ranking takes the row's group token as its region and must not receive it
        // under the first ranking's name as well.
        EXPECT_FALSE(props.contains("groupToken"));
        // A missing context reads as "", so an empty expectation means that the step does not
        // touch the context.
        EXPECT_EQ(props.value("context", ""), c.newContext);
        // Compares presence with expectation in both directions: a memory where none belongs fails
        // as surely as a missing one.
        EXPECT_EQ(props.contains("histo"), c.histoIndex >= 0);
        if (c.histoIndex >= 0) {
            EXPECT_EQ(props["histo"][c.histoIndex], row);
        }
    }
}

// What counts as the top depends on the viewer and on whether groups are used. Below it a back
// raises the level by one; at the top it leaves for the screen that fits the context, such as
// ProductList for by_type_action or FonctionList for by_fonction.
TEST(RankingOneClimb, GoesUpALevelOrOutByViewerLevelGroupsAndContext)
{
    const rt::Record group = person("g", "GRP");
    const rt::Record team = person("t", "TL");
    // Laid out as the drill-down writes it: the team entered from level 2 at index 2, the group
    // entered from level 3 at index 3, the lower slots empty.
    rt::Record histo = rt::Record::array({nullptr, nullptr, team, group});
    struct Case {
        const char* viewer;
        int level;
        int useGroup;
        const char* context;
        const char* previous;  // "" for none
        int rankingType;
        const char* target;
        int newLevel;
        rt::Record badge;
        const char* groupToken;  // "" when unchanged
        Highlight highlight;
    };
    // The head at level 1 goes to 2 in both first lines. With groups the group at index 3 becomes
    // the badge and gives "g-group"; without groups there is no badge and the token comes from the
    // team at index 2, "t-group". Without groups level 2 is already the top for the head, so the
    // fourth line leaves for the product list.
    const Case cases[] = {
        {"ceo", 1, 1, "by_points_or_actions", "", 0, "RankingOne", 2, group, "g-group", Highlight::Kept},
        {"ceo", 1, 0, "by_points_or_actions", "", 0, "RankingOne", 2, nullptr, "t-group", Highlight::Kept},
        {"ceo", 2, 1, "by_points_or_actions", "", 0, "RankingOne", 3, nullptr, "g-group", Highlight::Kept},
        {"ceo", 2, 0, "by_type_action", "", 0, "ProductList", 0, nullptr, "", Highlight::Kept},
        {"ceo", 3, 1, "by_fonction", "", 0, "FonctionList", 0, nullptr, "", Highlight::Kept},
        {"ceo", 3, 1, "by_points_or_actions", "", 0, "SelectRankingOneType", 0, nullptr, "", Highlight::Kept},
        {"grp", 1, 1, "by_points_or_actions", "", 0, "RankingOne", 2, nullptr, "t-group", Highlight::Kept},
        {"grp", 2, 1, "by_type_action", "", 0, "ProductList", 0, nullptr, "", Highlight::Kept},
        {"grp", 2, 1, "by_points_or_actions", "", 0, "RankingOne", 3, nullptr, "", Highlight::Kept},
        {"grp", 3, 1, "by_fonction", "", 0, "FonctionList", 0, nullptr, "", Highlight::Kept},
        {"tl", 1, 1, "by_type_action", "", 0, "ProductList", 0, nullptr, "", Highlight::Kept},
        {"tl", 1, 1, "by_points_or_actions", "", 0, "RankingOne", 2, nullptr, "", Highlight::Kept},
        {"tl", 2, 1, "by_points_or_actions", "", 0, "SelectRankingOneType", 0, nullptr, "", Highlight::Kept},
        {"dc", 1, 1, "by_points_or_actions", "", 0, "Dashboard", 0, nullptr, "", Highlight::Home},
        {"dc", 3, 1, "by_fonction", "SelectRankingTwoType", 1, "SelectRankingTwoType", 0, nullptr, "", Highlight::Kept},
        {"dc", 1, 1, "by_type_action", "ProductList", 0, "ProductList", 0, nullptr, "", Highlight::Kept},
        {"dc", 1, 1, "by_points_or_actions", "SelectRankingOneType", 0, "SelectRankingOneType", 0, nullptr, "",
         Highlight::Home},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.viewer) + " level " + std::to_string(c.level) + " " + c.context);
        RouteInput in = rankingRow(viewer(c.viewer, c.useGroup, 1, c.rankingType), "RankingOne", c.context, c.level,
                                   rt::Record::object(), histo);
        // A back reports no row, so the fields made by the helper are emptied; the route has to
        // find what it needs in the source and the viewer.
        in.fields = rt::Record::object();
        // No link is a null record, not an empty string, as the ranking itself would hold it.
        in.source["previousScreen"] = *c.previous ? rt::Record(c.previous) : rt::Record(nullptr);
        const auto step = rankingClimb(Ranking::One, in);
        ASSERT_TRUE(step);
        EXPECT_EQ(step->target, c.target);
        EXPECT_EQ(step->hide, Hide::Right);
        EXPECT_EQ(step->showFrom, "left");
        EXPECT_EQ(step->delay, 0.5);
        EXPECT_EQ(step->highlight, c.highlight);
        const rt::Record& props = step->set["RankingOne"];
        // The badge is compared for steps out of the ranking too, where null is expected.
        EXPECT_EQ(props["userBadgeData"], c.badge);
        if (step->target == "RankingOne") {
            EXPECT_EQ(props["level"], c.newLevel);
        }
        // Reads "" when the token is not written, which is how the table says that the group stays
        // as it was.
        EXPECT_EQ(props.value("groupToken", ""), c.groupToken);
        if (step->target == "FonctionList") {
            EXPECT_EQ(step->set["FonctionList"]["context"], "context_ranking");
        }
    }
}

// The memory is read at index 2, where the team was entered. The leader found there gives both the
// team, "t-team", and the person, "t".
TEST(RankingOneClimb, AGroupManagerClimbsToTheRememberedTeamLeadersScope)
{
    RouteInput in = rankingRow(viewer("grp"), "RankingOne", "by_points_or_actions", 1, rt::Record::object(),
                               rt::Record::array({nullptr, nullptr, person("t", "TL")}));
    const auto step = rankingClimb(Ranking::One, in);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->set["RankingOne"]["teamToken"], "t-team");
    EXPECT_EQ(step->set["RankingOne"]["destUserToken"], "t");
}

// An array too short for the index and an entry that is no record are both taken as nothing
// remembered. The climb from 1 to 2 still happens, with the badge cleared, and the group token is
// left out so that the ranking keeps the one it has.
TEST(RankingOneClimb, AMissingMemoryEntryIsNoneAndKeepsTheScope)
{
    for (const rt::Record& histo : {rt::Record::array(), rt::Record::array({nullptr, nullptr, nullptr, "junk"})}) {
        RouteInput in = rankingRow(viewer("ceo"), "RankingOne", "by_points_or_actions", 1, rt::Record::object(), histo);
        const auto step = rankingClimb(Ranking::One, in);
        ASSERT_TRUE(step);
        EXPECT_EQ(step->target, "RankingOne");
        EXPECT_EQ(step->set["RankingOne"]["level"], 2);
        EXPECT_EQ(step->set["RankingOne"]["userBadgeData"], nullptr);
        EXPECT_FALSE(step->set["RankingOne"].contains("groupToken"));
    }
}

// A back first widens the context: the reps at level 3 go to the regions, those at level 1 to the
// teams at level 2. From the teams, the head at level 1 or 2 rises a level with the context kept.
// A leader at level 2 and a rep leave for the chooser.
TEST(RankingTwoClimb, MovesBetweenTheRegionTeamAndAllRepsContextsThenOutToTheChooser)
{
    const rt::Record group = person("g", "GRP");
    struct Case {
        const char* viewer;
        const char* context;
        int level;
        bool remembered;
        const char* target;
        const char* newContext;
        int newLevel;
        const char* badge;  // "histo", "short", "none"
        Highlight highlight;
    };
    // The same climb from level 1 to the teams gives three badges: the head gets the remembered
    // group, or none without a memory; a group manager gets the own short badge even though a
    // group is remembered; a leader gets none.
    const Case cases[] = {
        {"ceo", "by_all_delegues", 3, true, "RankingTwo", "by_all_delegues_by_region", 3, "none", Highlight::Kept},
        {"ceo", "by_all_delegues", 1, true, "RankingTwo", "by_all_delegues_by_team", 2, "histo", Highlight::Kept},
        {"ceo", "by_all_delegues", 1, false, "RankingTwo", "by_all_delegues_by_team", 2, "none", Highlight::Kept},
        {"grp", "by_all_delegues", 1, true, "RankingTwo", "by_all_delegues_by_team", 2, "short", Highlight::Kept},
        {"tl", "by_all_delegues", 1, false, "RankingTwo", "by_all_delegues_by_team", 2, "none", Highlight::Kept},
        {"ceo", "by_all_delegues_by_team", 1, true, "RankingTwo", "", 2, "histo", Highlight::Kept},
        {"ceo", "by_all_delegues_by_team", 2, true, "RankingTwo", "", 3, "none", Highlight::Kept},
        {"tl", "by_all_delegues_by_team", 2, true, "SelectRankingTwoType", "", 0, "none", Highlight::Kept},
        {"dc", "by_all_delegues", 4, false, "SelectRankingTwoType", "", 0, "none", Highlight::Home},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.viewer) + " " + c.context + " level " + std::to_string(c.level));
        // Index 2 is the slot that the second ranking's drill-down fills with the group.
        const rt::Record histo = c.remembered ? rt::Record::array({nullptr, nullptr, group}) : rt::Record::array();
        RouteInput in = rankingRow(viewer(c.viewer), "RankingTwo", c.context, c.level, rt::Record::object(), histo);
        const auto step = rankingClimb(Ranking::Two, in);
        ASSERT_TRUE(step);
        EXPECT_EQ(step->target, c.target);
        EXPECT_EQ(step->delay, 0.6);
        EXPECT_EQ(step->showFrom, "left");
        EXPECT_EQ(step->highlight, c.highlight);
        const rt::Record& props = step->set["RankingTwo"];
        const std::string badge = c.badge;
        // The expected badge is picked by its code word: the remembered group, the viewer's own
        // short badge, or null for "none".
        EXPECT_EQ(props["userBadgeData"], badge == "histo"   ? group
                                          : badge == "short" ? in.viewer.shortBadge
                                                             : rt::Record(nullptr));
        // Level and context have a meaning just for a step that stays on the ranking.
        if (step->target != "RankingTwo")
            continue;
        EXPECT_EQ(props["level"], c.newLevel);
        EXPECT_EQ(props.value("context", ""), c.newContext);
    }
}

// Both rankings get the same input, so differences in the result come from the ranking alone.
TEST(RankingActions, TheStarsMeasureAloneOpensTheStarsContextAndOnlyTheFirstRankingSendsAProduct)
{
    // "groseillesbyrep" starts with the stars' name but must give the plain user context, so the
    // mode has to be compared as a whole and not by its beginning.
    for (const char* mode : {"groseilles", "groseillesbyrep", "s"}) {
        RouteInput in = rankingRow(viewer("tl"), "RankingOne", "by_type_action", 1, person("r", "DC"));
        in.fields["data"]["mode"] = mode;
        in.fields["produitToken"] = "p1";
        const auto one = rankingActions(Ranking::One, in);
        const auto two = rankingActions(Ranking::Two, in);
        ASSERT_TRUE(one && two);
        EXPECT_EQ(one->set["Ventes"]["context"],
                  std::string(mode) == "groseilles" ? "context_by_user_by_groseilles" : "context_by_user");
        EXPECT_EQ(one->set["Ventes"]["produitToken"], "p1");
        // The product is in the report for both; the second ranking has to drop it, not send it
        // empty.
        EXPECT_FALSE(two->set["Ventes"].contains("produitToken"));
        EXPECT_EQ(one->delay, 0.6);
        EXPECT_EQ(two->set["Ventes"]["previousScreen"], "RankingTwo");
    }
}

// ---- the user list

struct UserListWalk {
    Viewer v;
    // The properties of the list as the walk goes on. Each step that stays on the list is merged
    // in, so the next report starts from the state the last one left.
    rt::Record list;

    // Sends one report to the drill-down or to the back. update overwrites the keys present in the
    // step and leaves the others, as writing properties to the screen would. A step to another
    // screen does not touch the list, and an empty result is handed on unchanged.
    std::optional<Step> report(bool drill, const rt::Record& fields)
    {
        RouteInput in;
        in.viewer = v;
        in.sourceName = "UserList";
        in.source = list;
        in.fields = fields;
        auto step = drill ? userListDrill(in) : userListBack(in);
        if (step && step->target == "UserList")
            list.update(step->set["UserList"]);
        return step;
    }
    // The list reports the row's own keys with the context beside them, so the context is added to
    // a copy of the row.
    std::optional<Step> tap(const rt::Record& row)
    {
        rt::Record fields = row;
        fields["context"] = list["context"];
        return report(true, fields);
    }
    // A back names the context and nothing else; the rest has to come from the list's properties.
    std::optional<Step> back() { return report(false, {{"context", list["context"]}}); }
};

// The list as first opened, with an empty history. The with flags are fixed to the group managers
// whatever the level, and a null previous becomes a null record and not a string.
rt::Record openedList(const std::string& context, int level, const char* previous)
{
    return {{"period", "s"},       {"level", level},     {"withCEO", 0},        {"withGRP", 1},
            {"withTL", 0},         {"withDC", 0},        {"teamToken", "my-team"}, {"groupToken", "my-group"},
            {"circleToken", "my-circle"}, {"context", context}, {"userBadgeData", nullptr}, {"actionsData", nullptr},
            {"historique", rt::Record::array()}, {"previousScreen", previous ? rt::Record(previous) : rt::Record(nullptr)}};
}

// Two taps lead from level 3 to 1 and push two entries; two backs take them off again, and the
// third, with the history empty, follows the link to the chooser.
TEST(UserListRoutes, TheBackWalksUpThroughThreeLevelsWithTheBadgesItCameDownWith)
{
    UserListWalk walk{viewer("ceo"), openedList("context_view_actions", 3, "SelectActionsType")};
    const rt::Record group = person("g", "GRP");
    const rt::Record team = person("t", "TL");

    auto step = walk.tap(group);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->showFrom, "right");
    EXPECT_EQ(walk.list["level"], 2);
    EXPECT_EQ(walk.list["groupToken"], "g-group");
    step = walk.tap(team);
    ASSERT_TRUE(step);
    EXPECT_EQ(walk.list["level"], 1);
    EXPECT_EQ(walk.list["withDC"], 1);
    // The badge is the person tapped last, here the team's leader; the group's badge waits in the
    // history for the way back.
    EXPECT_EQ(walk.list["userBadgeData"]["user_token"], "t");
    EXPECT_EQ(walk.list["historique"].size(), 2u);

    // Changed on level 1 alone. Level 2 was left with "s", so the back must bring "s" and not
    // carry "m" upwards.
    walk.list["period"] = "m";  // a back restores the period chosen on each level
    step = walk.back();
    ASSERT_TRUE(step);
    EXPECT_EQ(step->target, "UserList");
    EXPECT_EQ(step->hide, Hide::Right);
    EXPECT_EQ(step->showFrom, "left");
    EXPECT_EQ(walk.list["level"], 2);
    // The badge belongs to the level: level 2 was entered through the group, so the group's person
    // returns with it, and at level 3 there is none.
    EXPECT_EQ(walk.list["userBadgeData"]["user_token"], "g");
    EXPECT_EQ(walk.list["previousScreen"], "SelectActionsType");
    EXPECT_EQ(walk.list["period"], "s");
    step = walk.back();
    ASSERT_TRUE(step);
    EXPECT_EQ(walk.list["level"], 3);
    EXPECT_EQ(walk.list["userBadgeData"], nullptr);
    EXPECT_TRUE(walk.list["historique"].empty());
    step = walk.back();
    ASSERT_TRUE(step);
    EXPECT_EQ(step->target, "SelectActionsType");
    // The link is used up by following it. Left in place, it would still be there for the next
    // visit.
    EXPECT_EQ(step->set["UserList"]["previousScreen"], nullptr);
    EXPECT_EQ(step->highlight, Highlight::Kept);
}

// Three outcomes in order of precedence: an existing link is followed; without one the objectives
// go to their chooser when functions are in use; otherwise the dashboard opens and the menu
// highlight moves home.
TEST(UserListRoutes, TheTopBackLeadsToTheLinkTheChooserOrTheDashboardByContext)
{
    struct Case {
        const char* context;
        const char* previous;
        int useByFonction;
        bool stepTaken;
        const char* target;
        Highlight highlight;
    };
    const Case cases[] = {
        {"context_by_action_type", "ProductList", 1, false, "ProductList", Highlight::Kept},
        // A restored step of the product list's drill-down has no link.
        {"context_by_action_type", "ProductList", 1, true, "Dashboard", Highlight::Home},
        {"for_objectifs", nullptr, 1, true, "SelectObjectifType", Highlight::Kept},
        {"for_objectifs", nullptr, 0, false, "Dashboard", Highlight::Home},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.context) + (c.stepTaken ? " after a step" : ""));
        UserListWalk walk{viewer("ceo", 1, c.useByFonction), openedList(c.context, 3, c.previous)};
        // One tap and one back return to level 3 with an empty history, so the back below is again
        // one from the top, now with the restored properties.
        if (c.stepTaken) {
            ASSERT_TRUE(walk.tap(person("g", "GRP")));
            ASSERT_TRUE(walk.back());
        }
        const auto step = walk.back();
        ASSERT_TRUE(step);
        EXPECT_EQ(step->target, c.target);
        EXPECT_EQ(step->highlight, c.highlight);
    }
    // The list's own context is for_objectifs and functions are in use, which would lead to
    // SelectObjectifType. The report has no context, though, and the dashboard is expected: the
    // route goes by the report, not by the list.
    UserListWalk failed{viewer("ceo"), openedList("for_objectifs", 3, nullptr)};
    const auto step = failed.report(false, rt::Record::object());  // the load-failure back carries no context
    ASSERT_TRUE(step);
    EXPECT_EQ(step->target, "Dashboard");
}

// Here the tap ends the drill-down. The role of the row and the context choose the screen, and for
// the actions of one type the viewer matters too: the head gets context_by_type_action, a group
// manager the variant by team.
TEST(UserListRoutes, ATapLeavesTheListByRowRoleAndContext)
{
    struct Case {
        const char* viewer;
        const char* context;
        const char* rowRole;
        const char* target;
        const char* ventesContext;
    };
    const Case cases[] = {
        {"ceo", "for_objectifs", "TL", "PctObjectifs", ""},
        {"ceo", "context_by_action_type", "TL", "Ventes", "context_by_type_action"},
        {"grp", "context_by_action_type", "TL", "Ventes", "context_by_type_action_by_team"},
        {"tl", "context_view_actions", "DC", "Ventes", "context_by_user"},
        {"tl", "context_add_action", "DC", "AddVente", ""},
        {"tl", "for_objectifs", "DC", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.viewer) + " " + c.context + " " + c.rowRole);
        UserListWalk walk{viewer(c.viewer), openedList(c.context, 2, nullptr)};
        // The product chosen earlier lives in the list's data, and the actions of a leader's team
        // must take their product token from it.
        walk.list["actionsData"] = {{"produit_token", "p1"}, {"label", "Rings"}};
        // Taken after the last change to the list, so that the comparison below covers the whole
        // state, history included.
        const rt::Record before = walk.list;
        const auto step = walk.tap(person("x", c.rowRole));
        // A leader's tap on a rep among the objectives leads nowhere.
        if (!*c.target) {
            EXPECT_FALSE(step);
            continue;
        }
        ASSERT_TRUE(step);
        EXPECT_EQ(step->target, c.target);
        EXPECT_EQ(step->set[c.target]["previousScreen"], "UserList");
        EXPECT_EQ(walk.list, before) << "leaving the list keeps its state and history";
        if (step->target == "Ventes" && std::string(c.rowRole) == "TL") {
            EXPECT_EQ(step->set["Ventes"]["produitToken"], "p1");
        }
        if (*c.ventesContext) {
            EXPECT_EQ(step->set["Ventes"]["context"], c.ventesContext);
        }
        if (step->target == "AddVente") {
            // Compared as a whole: the form receives the seller and the seller's team from the
            // row, "x" and "x-team", and nothing else.
            EXPECT_EQ(step->set["AddVente"], (rt::Record{{"previousScreen", "UserList"}, {"seller", "x"}, {"team_token", "x-team"}}));
        }
    }
}

// ---- the objectives

TEST(ObjectifRoutes, TheGeneralChoiceByRoleGroupsAndWhereItIsMade)
{
    // Reps and leaders go straight to their team's objectives; group managers and the head first
    // choose a person, at level 2 or, for the head with groups in use, at level 3.
    struct Case {
        const char* role;
        int useGroup;
        int useByFonction;
        GeneralChoice made;
        const char* target;
        int level;
        const char* previous;  // "" for none
        Hide hide;
    };
    // The link back exists just where a chooser was passed: the choice must come from the chooser
    // and functions must be in use. The second line comes from the chooser with functions off and
    // has no link; the fifth has them on but comes from the menu. The choice made in the menu also
    // leaves the hide at its default.
    const Case cases[] = {
        {"dc", 1, 1, GeneralChoice::FromChooser, "PctObjectifs", 0, "SelectObjectifType", Hide::Left},
        {"tl", 1, 0, GeneralChoice::FromChooser, "PctObjectifs", 0, "", Hide::Left},
        {"tl", 1, 0, GeneralChoice::FromMenu, "PctObjectifs", 0, "", Hide::Default},
        {"grp", 1, 1, GeneralChoice::FromChooser, "UserList", 2, "SelectObjectifType", Hide::Left},
        {"ceo", 0, 1, GeneralChoice::FromMenu, "UserList", 2, "", Hide::Default},
        {"ceo", 1, 1, GeneralChoice::FromChooser, "UserList", 3, "SelectObjectifType", Hide::Left},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.role) + " groups " + std::to_string(c.useGroup));
        RouteInput in;
        in.viewer = viewer(c.role, c.useGroup, c.useByFonction);
        const auto step = objectifsGeneral(in, c.made);
        ASSERT_TRUE(step);
        EXPECT_EQ(step->target, c.target);
        EXPECT_EQ(step->showFrom, "right");
        EXPECT_EQ(step->hide, c.hide);
        const rt::Record& props = step->set[c.target];
        EXPECT_EQ(props["previousScreen"], *c.previous ? rt::Record(c.previous) : rt::Record(nullptr));
        EXPECT_EQ(props["teamToken"], "my-team");
        if (step->target == "PctObjectifs") {
            EXPECT_EQ(props["context"], "by_team");
            continue;
        }
        EXPECT_EQ(props["context"], "for_objectifs");
        EXPECT_EQ(props["level"], c.level);
        // Level 3 lists the group managers and level 2 the team leaders, so exactly one of the two
        // flags is 1.
        EXPECT_EQ(props["withGRP"], c.level == 3 ? 1 : 0);
        EXPECT_EQ(props["withTL"], c.level == 3 ? 0 : 1);
    }
}

// ---- the product list

TEST(ProductListRoutes, AProductLeadsToItsActionsItsPeopleOrItsRankingByContextAndViewer)
{
    // The context tells actions from ranking, and its ending gives the level: circle is 3 with
    // groups and 2 without, group is 2, team is 1. The viewer can lower it: a group manager with
    // the circle's ranking gets level 2, not 3.
    const struct {
        const char* role;
        int useGroup;
        const char* context;
        const char* target;
        int level;  // of the user list or the ranking; 0 for the actions
    } cases[] = {
        {"dc", 1, "context_view_actions_by_team", "Ventes", 0},
        {"tl", 1, "context_view_actions_by_team", "Ventes", 0},
        {"grp", 1, "context_view_actions_by_group", "UserList", 2},
        {"ceo", 0, "context_view_actions_by_circle", "UserList", 2},
        {"ceo", 1, "context_view_actions_by_circle", "UserList", 3},
        {"ceo", 0, "context_classement_by_circle", "RankingOne", 2},
        {"ceo", 1, "context_classement_by_circle", "RankingOne", 3},
        {"grp", 1, "context_classement_by_group", "RankingOne", 2},
        {"grp", 1, "context_classement_by_circle", "RankingOne", 2},
        {"tl", 1, "context_classement_by_team", "RankingOne", 1},
        {"ceo", 1, "context_classement_by_team", "RankingOne", 1},
    };
    for (const auto& c : cases) {
        RouteInput in;
        in.viewer = viewer(c.role, c.useGroup);
        in.fields = {{"produit_token", "prod-rdv"}, {"context", c.context}, {"label", "Rendez-vous"}};
        const std::string what = std::string(c.role) + " " + c.context;
        // Goes through the table instead of calling a route function, so the lookup by source,
        // type and input is tested together with the step it makes.
        const Route* row = findRoute("ProductList", "click_item", in);
        ASSERT_TRUE(row) << what;
        const auto step = row->stepFor(in);
        ASSERT_TRUE(step) << what;
        EXPECT_EQ(step->target, c.target) << what;
        const rt::Record& props = step->set[c.target];
        EXPECT_EQ(props["previousScreen"], "ProductList") << what;
        if (std::string(c.target) == "Ventes") {
            EXPECT_EQ(props["produitToken"], "prod-rdv") << what;
            EXPECT_EQ(props["context"], "context_by_type_action_by_team") << what;
        } else if (std::string(c.target) == "UserList") {
            EXPECT_EQ(props["level"], c.level) << what;
            // The user list gets the whole report, from which later taps take the product and its
            // label.
            EXPECT_EQ(props["actionsData"], in.fields) << what;
        } else {
            // The level is compared for the ranking, whose product token and label arrive as
            // separate properties and not as one record.
            EXPECT_EQ(props["level"], c.level) << what;
            EXPECT_EQ(props["context"], "by_type_action") << what;
            EXPECT_EQ(props["actionLabel"], "Rendez-vous") << what;
            EXPECT_EQ(props["produitToken"], "prod-rdv") << what;
        }
    }
}

// ---- the table

TEST(RouteTable, OnlyTheCirclesMenuHomeCornerUserBadgeAndChallengeObjectiveActWhateverScreenIsCurrent)
{
    // A set, because several rows can share a source and type, as the menu's click does with its
    // different buttons; they count once.
    std::set<std::pair<std::string, std::string>> exceptions;
    for (const Route& row : routeTable())
        if (row.acts != Acts::WhileCurrent)
            exceptions.emplace(row.source, row.type);
    // Whoever lets another route act while its screen is not current has to add it here. The rest
    // stay tied to the current screen, which is what keeps a late report from a departed screen
    // from moving the app.
    const std::set<std::pair<std::string, std::string>> expected{
        {"Dashboard", "click_position"}, {"Dashboard", "click_record"}, {"Dashboard", "click_moyenne"},
        {"Menu", "click"},               {"HomeButton", "click_home"},  {"UserBadge", "click_profil"},
        {"AddChallenge", "objectifs"}};
    EXPECT_EQ(exceptions, expected);
    for (const Route& row : routeTable())
        if (row.source == "Menu") {
            // The set above shows that some menu row is an exception; this asks it of each menu
            // row, and for the one value WhateverCurrent.
            EXPECT_EQ(row.acts, Acts::WhateverCurrent) << row.type;
        }
}

TEST(RouteTable, EveryFixedTargetIsAScreenOfTheSignedInApp)
{
    // The dashboard is put in by hand, so the check does not depend on the catalogue listing it.
    std::set<std::string> screens{routes::DASHBOARD};
    for (const ScreenSpec& spec : signedInScreens())
        screens.insert(spec.name);
    for (const Route& row : routeTable())
        if (!row.target.empty()) {
            EXPECT_TRUE(screens.count(row.target)) << row.source << " \"" << row.type << "\" leads to " << row.target;
        }
}

}  // namespace
