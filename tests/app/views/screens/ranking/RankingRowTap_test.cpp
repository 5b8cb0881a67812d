// The report of a row tap in both ranking screens, by person, viewer, context and place.

#include "views/screens/ranking/RankingRowTap.h"

#include <gtest/gtest.h>

namespace {

using RankingRowTap::Viewer;

// The values run in the order of person()'s arguments: role, user token, team token, group token.
// An empty token means the viewer has no team or group of that kind.
const Viewer kHead{"CEO", "u-ceo", "", ""};
const Viewer kNorthManager{"GRP", "u-grp-north", "", "g-north"};
const Viewer kLilleLead{"TL", "u-tl-lille", "t-lille", "g-north"};
const Viewer kJulie{"DC", "u-julie", "t-lille", "g-north"};

// Without the last two arguments the person is in the Lille team and the north group. This holds
// for "u-grp-south" and "u-tl-rouen" too, so rows that refuse them as the viewer's own show that
// the user token is compared, not the team or group.
rt::Record person(const char* role, const char* token, const char* team = "t-lille", const char* group = "g-north")
{
    return {{"role", role}, {"user_token", token}, {"team_token", team}, {"group_token", group}};
}

// For a rep the tap gives actions from x = 150 on, and 149 still gives the profile. The head may
// act on any rep here, a group manager on reps of his group, a team lead on reps of his team and a
// rep on himself. Emma shares the north group with the Lille lead but not his team, so she gives
// the profile. Rows of other roles drill down right of the edge whoever looks.
TEST(RankingRowTap, TheFirstRankingOpensActionsOnlyForViewersOfTheRepAndDrillsOnManagers)
{
    const struct {
        Viewer viewer;
        rt::Record person;
        double x;
        const char* type;
    } rows[] = {
        {kHead, person("DC", "u-hugo"), 149, "click_item_profile"},
        {kHead, person("DC", "u-hugo"), 150, "click_item_actions"},
        {kHead, person("dc", "u-lea", "t-nice", "g-south"), 300, "click_item_actions"},
        {kNorthManager, person("DC", "u-hugo"), 300, "click_item_actions"},
        {kNorthManager, person("DC", "u-lea", "t-nice", "g-south"), 300, "click_item_profile"},
        {kLilleLead, person("DC", "u-hugo"), 300, "click_item_actions"},
        {kLilleLead, person("DC", "u-emma", "t-rouen"), 300, "click_item_profile"},
        {kJulie, person("DC", "u-julie"), 300, "click_item_actions"},
        {kJulie, person("DC", "u-hugo"), 300, "click_item_profile"},
        {kJulie, person("TL", "u-tl-lille"), 300, "click_item"},
        {kJulie, person("GRP", "u-grp-north"), 149, "click_item_profile"},
        {kLilleLead, person("CEO", "u-ceo"), 300, "click_item"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(RankingRowTap::rankingOneType(row.viewer, row.person, row.x), row.type)
            << row.viewer.role << " on " << row.person.dump() << " at " << row.x;
}

// Here the context decides as well. The same head and rep give actions in "by_all_delegues" but
// the profile in "by_all_delegues_by_team". The north manager is refused the other group manager
// in the region ranking, yet drills on him in "by_all_delegues".
TEST(RankingRowTap, TheSecondRankingOpensActionsInTheAllRepsRankingAndDrillsOnOwnRowsOrAsSuperior)
{
    const struct {
        Viewer viewer;
        rt::Record person;
        const char* context;
        const char* type;
    } rows[] = {
        {kHead, person("DC", "u-hugo"), "by_all_delegues", "click_item_actions"},
        {kHead, person("DC", "u-hugo"), "by_all_delegues_by_team", "click_item_profile"},
        {kLilleLead, person("DC", "u-hugo"), "by_all_delegues", "click_item_actions"},
        {kLilleLead, person("DC", "u-emma", "t-rouen"), "by_all_delegues", "click_item_profile"},
        {kHead, person("GRP", "u-grp-south"), "by_all_delegues_by_region", "click_item"},
        {kNorthManager, person("GRP", "u-grp-north"), "by_all_delegues_by_region", "click_item"},
        {kNorthManager, person("GRP", "u-grp-south"), "by_all_delegues_by_region", "click_item_profile"},
        {kNorthManager, person("GRP", "u-grp-south"), "by_all_delegues", "click_item"},
        {kNorthManager, person("TL", "u-tl-rouen"), "by_all_delegues_by_team", "click_item"},
        {kHead, person("TL", "u-tl-rouen"), "by_all_delegues_by_team", "click_item"},
        {kLilleLead, person("TL", "u-tl-lille"), "by_all_delegues_by_team", "click_item"},
        {kLilleLead, person("TL", "u-tl-rouen"), "by_all_delegues_by_team", "click_item_profile"},
        {kJulie, person("TL", "u-tl-rouen"), "by_all_delegues_by_team", "click_item_profile"},
        {kJulie, person("CEO", "u-ceo"), "by_all_delegues", "click_item"},
    };
    // The x of 300 is kept for all rows, so the differences come from viewer, person and context.
    for (const auto& row : rows)
        EXPECT_EQ(RankingRowTap::rankingTwoType(row.viewer, row.person, row.context, 300), row.type)
            << row.viewer.role << " on " << row.person.dump() << " in " << row.context;
    // The same viewer, person and context gave "click_item" at 300; a tap further left opens the
    // profile instead.
    EXPECT_EQ(RankingRowTap::rankingTwoType(kHead, person("GRP", "u-grp-south"), "by_all_delegues_by_region", 100),
              "click_item_profile");
}

}  // namespace
