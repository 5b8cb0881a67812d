// What every challenge screen reads of a listed challenge: levels and their columns,
// the outcome badge, who may write to or delete it, and the time left.

#include "views/screens/challenges/ChallengeRecord.h"

#include <gtest/gtest.h>

namespace {

using ChallengeRecord::Badge;
using ChallengeRecord::Column;
using Viewer = RankingRowTap::Viewer;

// The tokens decide the outcomes below: kRep, kLeader and kGroupManager share group-n, the first
// two also share team-a, and kOtherLeader stands apart in team-b and group-s. Moving a viewer to
// another group changes who belongs to the winning one.
const Viewer kRep{"DC", "u-rep", "team-a", "group-n"};
const Viewer kLeader{"TL", "u-tl", "team-a", "group-n"};
const Viewer kOtherLeader{"TL", "u-tl2", "team-b", "group-s"};
const Viewer kGroupManager{"GRP", "u-grp", "", "group-n"};
const Viewer kHead{"CEO", "u-ceo", "", ""};

rt::Record person(const char* token, const char* group = "group-n")
{
    return {{"user_token", token}, {"group_token", group}, {"score", 10}};
}

// Closed, with at least one participant at each level. The order inside users_GRP matters: the
// group-n manager comes first and the group-s one second, so with a win_status of 0 kLeader shares
// the leading group and kOtherLeader does not. users_AATC lists u-tl alone, which is what makes
// kLeader first of the teams.
rt::Record closedChallenge(const char* teamType, rt::Record winStatus)
{
    return {{"status", 1},
            {"win_status", std::move(winStatus)},
            {"team_type", teamType},
            {"users_GRP", {{"users", rt::Record::array({person("u-grp"), person("u-grp-s", "group-s")})}}},
            {"users_AATC", {{"users", rt::Record::array({person("u-tl")})}, {"users_tokens", rt::Record::array({"u-tl"})}}},
            {"users_ATC", {{"users", rt::Record::array({person("u-rep")})}}}};
}

TEST(ChallengeRecord, TheBadgeFollowsStatusVerdictAndTheViewersPlaceInTheWinningLevel)
{
    const struct {
        const char* name;
        // Held as a record so that a row can give a number, a text or null; null here means that
        // the key is to be absent.
        rt::Record status;
        rt::Record winStatus;
        const char* teamType;
        Viewer viewer;
        Badge badge;
    } rows[] = {
        {"running, whatever the verdict", 0, 1, "one_team", kRep, Badge::None},
        {"running as text", "0", -1, "inter_grp", kGroupManager, Badge::None},
        {"lost", 1, -1, "one_team", kRep, Badge::Looser},
        {"won, as text", "1", "1", "one_team", kRep, Badge::Winner},
        {"no status means closed", nullptr, 0, "one_team", kRep, Badge::Closed},
        {"head on a closed one", 1, 0, "inter_grp", kHead, Badge::Closed},
        {"group manager heading the groups", 1, 0, "inter_grp", kGroupManager, Badge::Winner},
        {"team leader of the winning group", 1, 0, "inter_grp", kLeader, Badge::Winner},
        {"team leader of another group", 1, 0, "inter_grp", kOtherLeader, Badge::Looser},
        {"team leader first of the teams", 1, 0, "inter_team", kLeader, Badge::Winner},
        {"another team leader there", 1, 0, "inter_team", kOtherLeader, Badge::Looser},
        {"group manager on all teams", 1, 0, "inter_team", kGroupManager, Badge::Closed},
        {"rep on the groups", 1, 0, "inter_grp", kRep, Badge::Closed},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Built anew for each row, so a status erased or replaced for one row does not carry over
        // to the next.
        rt::Record challenge = closedChallenge(row.teamType, row.winStatus);
        if (row.status.is_null())
            challenge.erase("status");
        else
            challenge["status"] = row.status;
        EXPECT_EQ(ChallengeRecord::badgeFor(challenge, row.viewer), row.badge);
    }
}

TEST(ChallengeRecord, AClosedChallengeWithAnEmptyLevelGivesTheManagersNoWin)
{
    // The same viewer and verdict earn Winner in the table above; emptying the group level alone
    // turns that into Looser, since nobody leads it.
    rt::Record challenge = closedChallenge("inter_grp", 0);
    challenge["users_GRP"]["users"] = rt::Record::array();
    EXPECT_EQ(ChallengeRecord::badgeFor(challenge, kGroupManager), Badge::Looser);
    // A level of the wrong type has to count as an empty one: the text in place of the object
    // gives Looser and must not throw.
    challenge["users_AATC"] = "not an object";
    challenge["team_type"] = "inter_team";
    EXPECT_EQ(ChallengeRecord::badgeFor(challenge, kLeader), Badge::Looser);
}

TEST(ChallengeRecord, LevelsShowTheirColumnsAndAnEmptyOrMissingLevelHasNoLeader)
{
    // A level may come as a number or as text, and its counted column is the last one shown: "2"
    // gives reps then team leaders, and counts team leaders. -1 behaves like 1, while 0 and "x"
    // give no column and so nothing to count.
    const struct {
        rt::Record level;
        std::vector<Column> columns;
        std::optional<Column> counted;
    } rows[] = {
        {3, {Column::Reps, Column::TeamLeaders, Column::GroupManagers}, Column::GroupManagers},
        {"2", {Column::Reps, Column::TeamLeaders}, Column::TeamLeaders},
        {1, {Column::Reps}, Column::Reps},
        {-1, {Column::Reps}, Column::Reps},
        {0, {}, std::nullopt},
        {"x", {}, std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.level.dump());
        const auto level = ChallengeRecord::levelOf({{"level", row.level}});
        EXPECT_EQ(ChallengeRecord::columnsOf(level), row.columns);
        EXPECT_EQ(ChallengeRecord::countedColumn(level), row.counted);
    }
    rt::Record challenge = closedChallenge("inter_grp", 0);
    // The leader is dereferenced unchecked, which needs a filled group level; closedChallenge puts
    // u-grp first in it.
    EXPECT_EQ(ChallengeRecord::textOf(*ChallengeRecord::leaderOf(challenge, Column::GroupManagers), "user_token"), "u-grp");
    // Two ways of having nobody: the reps' level keeps its key with an empty array, the team
    // leaders' level loses its key. Both must give nullptr, so callers have one case to check.
    challenge["users_ATC"]["users"] = rt::Record::array();
    challenge.erase("users_AATC");
    EXPECT_EQ(ChallengeRecord::leaderOf(challenge, Column::Reps), nullptr);
    EXPECT_EQ(ChallengeRecord::leaderOf(challenge, Column::TeamLeaders), nullptr);
    EXPECT_TRUE(ChallengeRecord::participants(challenge, Column::TeamLeaders).empty());
}

TEST(ChallengeRecord, TheHeadAndTheCreatingManagerDeleteAndManagersWriteSaveATeamLeaderOnAllTeams)
{
    // The creator's group is that of kGroupManager, who still may not delete: the right to delete
    // goes by the creator's user token, and sharing the group gives only the right to write.
    const rt::Record byLeader{{"team_type", "one_team"}, {"creator_user_token", "u-tl"}, {"creator_group_token", "group-n"}};
    const rt::Record byGroupManager{{"team_type", "inter_team"}, {"creator_user_token", "u-grp"}};
    const struct {
        const char* name;
        const rt::Record& challenge;
        Viewer viewer;
        bool message, remove;
    } rows[] = {
        {"rep", byLeader, kRep, false, false},
        {"creating team leader", byLeader, kLeader, true, true},
        {"another team leader", byLeader, kOtherLeader, true, false},
        {"group manager of the creator's group", byLeader, kGroupManager, true, false},
        {"head", byLeader, kHead, true, true},
        {"team leader on all teams", byGroupManager, kLeader, false, false},
        {"creating group manager", byGroupManager, kGroupManager, true, true},
        {"head on all teams", byGroupManager, kHead, true, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ChallengeRecord::mayMessage(row.challenge, row.viewer), row.message);
        EXPECT_EQ(ChallengeRecord::mayDelete(row.challenge, row.viewer), row.remove);
    }
}

TEST(ChallengeRecord, TimeLeftCountsWholeHoursUpToADayThenWholeDaysAndEndsAtTheEndDate)
{
    // A fixed now keeps the results independent of the device's clock.
    constexpr std::int64_t hour = 3600 * 1000, now = 1'800'000'000'000;
    // The switch to days comes after the 24th whole hour: 24 h 30 still reads 24 hours, while 30 h
    // reads 1 day. Both units round down, so 47 h is 1 day and half an hour is 0 hours, which is
    // still a value; 0 ms or less gives none.
    const struct {
        std::int64_t left;
        std::optional<std::int64_t> count;
        bool inDays;
    } rows[] = {{30 * hour, 1, true},           {24 * hour + hour / 2, 24, false}, {48 * hour + hour / 2, 2, true},
                {47 * hour, 1, true},           {hour / 2, 0, false},              {0, std::nullopt, false},
                {-5 * hour, std::nullopt, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.left);
        const auto left = ChallengeRecord::timeLeft({{"date_fin", now + row.left}}, now);
        // Asserted, not just expected, because row.count is dereferenced below whenever there is a
        // time left.
        ASSERT_EQ(left.has_value(), row.count.has_value());
        if (left) {
            EXPECT_EQ(left->count, *row.count);
            EXPECT_EQ(left->inDays, row.inDays);
        }
    }
    EXPECT_FALSE(ChallengeRecord::timeLeft(rt::Record::object(), now).has_value());
}

}  // namespace
