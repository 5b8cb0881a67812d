#pragma once

#include "views/screens/ranking/RankingRowTap.h"

#include "runtime/core/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A challenge as `challenge_listv2` lists it, and what every challenge screen reads
// of it: the objective text, the kind by level, the participants of each level, the
// outcome badge and the viewer's rights. The list, the detail and the ranking share
// one record object, so the ranking's places written into it are seen by all three.
namespace ChallengeRecord {

using Shared = std::shared_ptr<rt::Record>;

// The levels as shown: between groups, all teams, one team, by job function.
inline constexpr int INTER_GRP = 3;
inline constexpr int INTER_TEAM = 2;
inline constexpr int ONE_TEAM = 1;
inline constexpr int PAR_FONCTION = -1;

// The participant columns, reps first (the card's left column).
enum class Column { Reps, TeamLeaders, GroupManagers };

// `level` as an integer (a numeric text too); nothing when it is none of the four.
std::optional<int> levelOf(const rt::Record& challenge);

// The columns a level shows, left to right; none for an unknown level.
std::vector<Column> columnsOf(std::optional<int> level);
// The record key of a column's participants ("users_ATC", "users_AATC", "users_GRP").
const char* keyOf(Column column);
// The caption label of a column ("team-delegue", "team-superviseur", "team-grp").
const char* captionOf(Column column);

// The participants of a column, best first: the objects of `KEY.users` (none when the
// field is missing or of another shape).
std::vector<const rt::Record*> participants(const rt::Record& challenge, Column column);
// The same, to write into (the ranking's places); nullptr when absent.
rt::Record* participantArray(rt::Record& challenge, Column column);
// The leader of a column, or nullptr when it has nobody.
const rt::Record* leaderOf(const rt::Record& challenge, Column column);

// The column whose participants the level counts, and the detail lists: group managers
// for 3, team leaders for 2, reps for 1 and -1.
std::optional<Column> countedColumn(std::optional<int> level);
// The kind label ("add-challenge-inter-grp" ...) and the count label of a level; "" for none.
const char* kindLabel(std::optional<int> level);
const char* countLabel(std::optional<int> level);
// The detail's kind title ("titre-challenge-inter-grp" ...); "" for none.
const char* titleLabel(std::optional<int> level);

// The objective text: the context's label with every "{?*?}" replaced by the number
// it names, written as received; "" for an unknown context.
std::string objectiveText(const rt::Record& challenge);

// `status` 0 (the number or its text): the challenge runs.
bool isRunning(const rt::Record& challenge);

enum class Badge { None, Winner, Looser, Closed };
// The card's outcome badge for the viewer: none while running; the viewer's verdict
// (`win_status` 1 or -1); else, for a group manager or team leader on a between-groups
// challenge the winning group, for a team leader on an all-teams challenge the winning
// team leader; every other case closed.
Badge badgeFor(const rt::Record& challenge, const RankingRowTap::Viewer& viewer);

// Who may write to the participants: the managers, except a team leader on an
// all-teams challenge, whose teams are not all his.
bool mayMessage(const rt::Record& challenge, const RankingRowTap::Viewer& viewer);
// Who may delete a challenge (the server holds the same rule): the head, and a manager
// who created it (a team leader not on an all-teams challenge).
bool mayDelete(const rt::Record& challenge, const RankingRowTap::Viewer& viewer);

// The time left to `date_fin` from `nowMs`: whole hours while at most 24, else whole
// days; nothing once the end has passed (or without an end date).
struct TimeLeft {
    std::int64_t count = 0;
    bool inDays = false;
};
std::optional<TimeLeft> timeLeft(const rt::Record& challenge, std::int64_t nowMs);

// The text of a string or number field ("" for anything else), and a number field.
std::string textOf(const rt::Record& record, const char* key);
std::optional<std::int64_t> wholeOf(const rt::Record& record, const char* key);

}  // namespace ChallengeRecord
