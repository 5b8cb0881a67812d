// The member list's rules as tables: which rows a level keeps and in which order, the
// figure and the line a row shows, the add button and the list top by viewer and
// level, the delete marks, and what a tap does where.

#include "views/screens/team/TeamRules.h"

#include "data/NetworkDataManager.h"

#include <gtest/gtest.h>

namespace {

using namespace TeamRules;

// Drives the TeamRules functions with hand-made records and plain expected values, with no stage
// and no server. Rows pass through keep, which filters and numbers them, then through points and
// motto for their text, while layout, addType, showsDeleteMark, rowTap and plan decide what a
// viewer may do with them. Nearly every test walks a table of cases and names the case in its
// failure message. In these tables activated 2 is an ordinary row, 3 a vacancy and 1 an inactive
// row.
rt::Record row(const char* role, int activated = 2, const char* token = "u")
{
    return {{"role", role}, {"activated", activated}, {"user_token", token}};
}

// Order and numbering are checked together: positions must count the kept rows and not the places
// in the reply. At level 1 the rows a, b and c stand at indexes 0, 3 and 7 and must come out as
// positions 1, 2 and 3.
TEST(TeamRulesTest, ALevelKeepsItsRoleInReplyOrderNumberedWithoutGaps)
{
    // The lower-case "dc" must match like "DC", and the record without a role must be dropped
    // without an error. The CEO row is kept at none of the tested levels.
    const rt::Record list = rt::Record::array({row("DC", 2, "a"), row("TL", 2, "lead1"), row("CEO", 2, "head"),
                                               row("dc", 1, "b"), rt::Record{{"activated", 2}}, row("GRP", 2, "g"),
                                               row("TL", 3, "lead2"), row("DC", 3, "c")});
    // Levels 1, 2 and 3 keep DC, TL and GRP rows, and level 4 keeps nothing. The leader is handed
    // over only when rep is set, although the same list holds TL rows in each case.
    const struct {
        int level;
        bool rep;
        std::vector<std::string> kept;
        const char* leader;
    } cases[] = {
        {1, false, {"a", "b", "c"}, nullptr},
        {1, true, {"a", "b", "c"}, "lead2"},  // a later leader row replaces an earlier one
        {2, false, {"lead1", "lead2"}, nullptr},
        {3, false, {"g"}, nullptr},
        {4, false, {}, nullptr},
    };
    for (const auto& c : cases) {
        const KeptRows kept = keep(list, c.level, c.rep);
        std::vector<std::string> tokens;
        for (std::size_t i = 0; i < kept.rows.size(); ++i) {
            tokens.push_back(kept.rows[i]["user_token"]);
            EXPECT_EQ(kept.rows[i]["position"], i + 1) << c.level;
        }
        EXPECT_EQ(tokens, c.kept) << "level " << c.level;
        // A missing leader and a nullptr expectation both turn into the empty string, so this one
        // comparison also checks that no leader is given when none is expected.
        EXPECT_EQ(kept.teamLeader ? (*kept.teamLeader)["user_token"].get<std::string>() : "", c.leader ? c.leader : "");
    }
    EXPECT_TRUE(keep(rt::Record::object(), 1, false).rows.empty());  // a list that is no array
}

// The first of record, moyenne and score that is not zero wins, in that order.
TEST(TeamRulesTest, PointsShowTheRecordThenTheWholeAverageThenTheScore)
{
    // Fractions are cut and not rounded, so 12.9 shows "12". Numbers may arrive as text, and an
    // empty text counts as zero: record "" falls through to moyenne "7.5", which shows "7". When
    // nothing is left the figure is an empty string and not "0".
    const struct {
        rt::Record row;
        const char* shown;
    } cases[] = {
        {{{"record", 0}, {"moyenne", 0}, {"score", 35}}, "35"},
        {{{"record", 0}, {"moyenne", 12.9}, {"score", 35}}, "12"},
        {{{"record", 140}, {"moyenne", 12.9}, {"score", 35}}, "140"},
        {{{"record", ""}, {"moyenne", "7.5"}}, "7"},
        {{{"record", "0"}, {"score", "20"}}, "20"},
        {{{"record", 0}, {"moyenne", 0}, {"score", 0}}, ""},
        {rt::Record::object(), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(points(c.row), c.shown) << c.row.dump();
}

// DC and TL rows end with the team's name, GRP rows with the group's name, and a CEO row with
// neither. A vacancy gets the stars, keeps the letter case of its poste and drops the place.
TEST(TeamRulesTest, TheLineUnderTheNameFollowsTheRoleAndStarsAVacancy)
{
    // Both names are in each record, so a line that takes the wrong one fails. With a null poste
    // the key is left out altogether, which is not the same as an empty text.
    const auto person = [](const char* role, int activated, const char* poste) {
        rt::Record r{{"role", role}, {"activated", activated}, {"team_name", "Lille"}, {"group_name", "Nord"}};
        if (poste)
            r["poste"] = poste;
        return r;
    };
    EXPECT_EQ(motto(person("DC", 2, "Commerciale")), "COMMERCIALE -  Lille");
    EXPECT_EQ(motto(person("TL", 2, "Chef des ventes")), "CHEF DES VENTES -  Lille");
    EXPECT_EQ(motto(person("TL", 3, "Chef des ventes")), "*** Chef des ventes ***");
    EXPECT_EQ(motto(person("GRP", 2, "Responsable")), "RESPONSABLE -  Nord");
    EXPECT_EQ(motto(person("GRP", 3, "Responsable")), "*** Responsable ***");
    EXPECT_EQ(motto(person("CEO", 2, "Directrice")), "DIRECTRICE");
    // Without a poste the separator and the team name still appear, leading space included.
    EXPECT_EQ(motto(person("DC", 2, nullptr)), " -  Lille");
}

// The header pushes the button from 130 to 290 and the list from 300 to 420. With a header but no
// button, as for a DC viewer, the list starts at 300.
TEST(TeamRulesTest, TheAddButtonAndTheListTopByViewerAndLevel)
{
    // The same TL row as an active leader and as a vacancy: above a level 1 list the vacancy takes
    // away the button of a GRP or CEO viewer and moves the list up to 130.
    const rt::Record leader = row("TL", 2), vacancy = row("TL", 3);
    const struct {
        const char* viewer;
        int level;
        std::optional<rt::Record> header;
        bool groups;
        const char* label;  // nullptr: no button
        double buttonY, listTop;
        const char* reports;
    } cases[] = {
        {"TL", 1, std::nullopt, true, "team-add-dc-button", 130, 300, "add_dc"},
        {"GRP", 1, leader, true, "team-add-dc-button", 290, 420, "add_dc"},
        {"GRP", 1, vacancy, true, nullptr, 130, 130, nullptr},
        {"GRP", 2, std::nullopt, true, "team-new-tl-button", 130, 300, "add_tl"},
        {"CEO", 1, leader, true, "team-add-dc-button", 290, 420, "add_dc"},
        {"CEO", 1, vacancy, true, nullptr, 130, 130, nullptr},
        {"CEO", 2, row("GRP", 2), true, "team-new-tl-button", 290, 420, "add_tl"},
        {"CEO", 2, std::nullopt, false, "team-new-tl-button", 130, 300, "add_tl"},
        {"CEO", 3, std::nullopt, true, "team-new-resp-group", 130, 300, "add_grp"},
        {"DC", 1, std::nullopt, true, nullptr, 130, 130, nullptr},
        {"DC", 1, leader, true, nullptr, 130, 300, nullptr},
    };
    for (const auto& c : cases) {
        const Layout place = layout(c.viewer, c.level, c.header, c.groups);
        const std::string what = std::string(c.viewer) + " level " + std::to_string(c.level);
        EXPECT_EQ(place.buttonLabel.value_or(""), c.label ? c.label : "") << what;
        EXPECT_EQ(place.listTop, c.listTop) << what;
        // A row with a nullptr label has no button to place, so its buttonY of 130 is a filler
        // that is not compared.
        if (c.label) {
            EXPECT_EQ(place.buttonY, c.buttonY) << what;
            EXPECT_EQ(addType(c.viewer, c.level).value_or(""), c.reports) << what;
        }
    }
}

// A viewer may delete the ranks below his own, and a vacancy is treated like a filled post.
TEST(TeamRulesTest, DeleteMarksByViewerAndRowAndNeverOnAnInactiveRow)
{
    // The order must match the marks array, since both are read with the same index.
    const char* roles[] = {"DC", "TL", "GRP"};
    const struct {
        const char* viewer;
        std::array<bool, 3> marks;  // DC, TL, GRP rows
    } cases[] = {{"DC", {false, false, false}},
                 {"TL", {true, false, false}},
                 {"GRP", {true, true, false}},
                 {"CEO", {true, true, true}}};
    for (const auto& c : cases)
        for (std::size_t r = 0; r < 3; ++r) {
            EXPECT_EQ(showsDeleteMark(c.viewer, row(roles[r])), c.marks[r]) << c.viewer << " " << roles[r];
            EXPECT_EQ(showsDeleteMark(c.viewer, row(roles[r], 3)), c.marks[r]) << "vacancy";
            EXPECT_FALSE(showsDeleteMark(c.viewer, row(roles[r], 1))) << "inactive";
        }
}

// The order of the rules matters where zones and states overlap. A vacant TL row tapped at 520 is
// a deletion, and the same row tapped at 300 opens the vacancy's choice.
TEST(TeamRulesTest, ARowTapDoesTheFirstRuleThatHolds)
{
    using Kind = RowTapResult::Kind;
    // Design units: the row's left edge at 28; the delete zone right of 500 and less
    // than 70 below the row's top; the profile zone within 150 of the row's edge.
    const struct {
        // The edges are exclusive: x 500 and 70 below the top both miss the delete zone. With the
        // row at 28, x 177 is 149 from the edge and opens the profile, while 178 is 150 away and
        // is a plain tap.
        const char* viewer;
        int level;
        rt::Record row;
        double x, belowTop;
        Kind kind;
        std::optional<Deletion> deletion;
    } cases[] = {
        {"DC", 1, row("DC"), 520, 30, Kind::Item, std::nullopt},
        {"DC", 1, row("DC"), 100, 30, Kind::Profile, std::nullopt},
        {"TL", 1, row("DC"), 520, 30, Kind::Delete, Deletion::Rep},
        {"TL", 1, row("DC"), 520, 70, Kind::Item, std::nullopt},  // 70 below the top is a plain tap
        {"TL", 1, row("DC"), 500, 30, Kind::Item, std::nullopt},
        {"TL", 1, row("DC"), 177, 80, Kind::Profile, std::nullopt},
        {"TL", 1, row("DC"), 178, 80, Kind::Item, std::nullopt},
        {"TL", 1, row("DC", 1), 520, 30, Kind::Nothing, std::nullopt},  // inactive rows take no taps
        {"GRP", 1, row("DC"), 520, 30, Kind::Delete, Deletion::Rep},
        {"GRP", 2, row("TL"), 520, 30, Kind::Delete, Deletion::TeamLeader},
        {"GRP", 2, row("TL", 3), 520, 30, Kind::Delete, Deletion::VacantTeam},
        {"GRP", 2, row("TL", 3), 300, 30, Kind::TeamVacancy, std::nullopt},
        {"GRP", 2, row("TL"), 100, 30, Kind::Item, std::nullopt},  // no profile zone at level 2
        {"CEO", 2, row("TL", 4), 520, 30, Kind::Nothing, std::nullopt},
        {"CEO", 3, row("GRP"), 520, 30, Kind::Delete, Deletion::GroupManager},
        {"CEO", 3, row("GRP", 3), 520, 30, Kind::Delete, Deletion::VacantGroup},
        {"CEO", 3, row("GRP", 3), 300, 30, Kind::GroupVacancy, std::nullopt},
        {"CEO", 3, row("GRP"), 300, 30, Kind::Item, std::nullopt},
        {"GRP", 3, row("GRP"), 300, 30, Kind::Nothing, std::nullopt},  // no such list
    };
    for (const auto& c : cases) {
        const RowTapResult result = rowTap(c.viewer, c.level, c.row, c.x, 28, c.belowTop);
        EXPECT_EQ(result.kind, c.kind) << c.viewer << " " << c.level << " x " << c.x << " " << c.row.dump();
        // Each case that is not a Delete expects an empty deletion, so a kind that leaves one
        // behind fails here.
        EXPECT_EQ(result.deletion, c.deletion) << c.viewer << " " << c.level << " x " << c.x;
    }
}

// Reloading and toasting are independent: the team leader's deletion reloads without a toast, the
// group manager's does both, and the other three toast without a reload.
TEST(TeamRulesTest, EachDeletionSendsItsActionAndBodyAndSaysItsOwnWords)
{
    // One record carries all three tokens, so each plan has to pick the ones its action needs.
    const rt::Record vacancy{{"user_token", "u-v"}, {"team_token", "team-v"}, {"group_token", "group-v"}};
    const struct {
        Deletion kind;
        const char* confirm;
        const char* action;
        rt::Record body;
        const char* toast;
        bool reloads;
    } cases[] = {
        {Deletion::Rep, "team-delete-dc", NetworkDataManager::USER_DELETE_ATC, {{"dest_user_token", "u-v"}},
         "team-delegue-supprimer", false},
        {Deletion::TeamLeader, "team-delete-tl", NetworkDataManager::USER_DELETE_AATC, {{"dest_user_token", "u-v"}}, "",
         true},
        {Deletion::VacantTeam, "team-delete-all", NetworkDataManager::TEAM_DELETE,
         {{"team_token", "team-v"}, {"dest_user_token", "u-v"}}, "team-superviseur-supprimer", false},
        {Deletion::GroupManager, "team-delete-grp", NetworkDataManager::USER_DELETE_RESP_GRP,
         {{"dest_user_token", "u-v"}, {"dest_group_token", "group-v"}}, "team-responsable-supprimer", true},
        {Deletion::VacantGroup, "team-delete-all-grp", NetworkDataManager::GROUP_DELETE,
         {{"dest_group_token", "group-v"}, {"dest_user_token", "u-v"}}, "team-group-supprimer", false},
    };
    for (const auto& c : cases) {
        const DeletionPlan p = plan(c.kind, vacancy);
        EXPECT_EQ(p.confirmLabel, c.confirm);
        EXPECT_EQ(p.action, c.action);
        // The whole body is compared, so a superfluous token fails as well as a missing one. The
        // key names differ by action: the team goes out as team_token, the group as
        // dest_group_token.
        EXPECT_EQ(p.body, c.body) << c.action;
        EXPECT_EQ(p.toastLabel.value_or(""), c.toast);
        EXPECT_EQ(p.reloads, c.reloads);
    }
}

}  // namespace
