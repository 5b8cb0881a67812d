/*
 * Turns one challenge record into what the screens display: labels, columns, participants, badge,
 * rights and time left. Nothing is cached, so each call reads the record as it stands. Scalar
 * fields pass through textOf and wholeOf, so a missing or misshapen field becomes an empty string
 * or an empty optional. The layout functions then choose by the checked result of levelOf, whereas
 * the badge and the rights depend on the separate `team_type` text and the viewer's role.
 * participantArray alone hands out writable access, which is how places reach the shared record.
 */
#include "views/screens/challenges/ChallengeRecord.h"

#include "models/Label.h"
#include "views/screens/ranking/RankingEntry.h"

#include <array>
#include <cmath>
#include <utility>

namespace ChallengeRecord {

namespace {

constexpr const char* kNumberMark = "{?*?}";

struct ContextRow {
    const char* context;
    const char* label;
    const char* numberKey;  // nullptr: the label holds no number
};

// The array size must match the number of rows: spare elements would hold a null context, which
// objectiveText would then compare with a string.
constexpr std::array<ContextRow, 9> kContexts{{
    {"context_max_points", "challenge-max-points", nullptr},
    {"context_max_actions", "challenge-max-actions", nullptr},
    {"context_max_groseilles", "challenge-max-groseilles", nullptr},
    {"context_first_to_points", "challenge-max-first-to-points", "points"},
    {"context_first_to_actions", "challenge-max-first-to-actions", "actions"},
    {"context_first_to_groseilles", "challenge-max-first-to-groseilles", "groseilles"},
    {"context_score_to_points", "challenge-max-score-to-points", "points"},
    {"context_score_to_actions", "challenge-max-score-to-actions", "actions"},
    {"context_score_to_groseilles", "challenge-max-score-to-groseilles", "groseilles"},
}};

// A viewer without a token matches nobody. Otherwise an entry lacking its token, read as "", would
// count as that viewer.
bool isViewer(const RankingRowTap::Viewer& viewer, const std::string& token)
{
    return !viewer.userToken.empty() && token == viewer.userToken;
}

bool isManager(const RankingRowTap::Viewer& viewer)
{
    return viewer.role == "TL" || viewer.role == "GRP" || viewer.role == "CEO";
}

bool teamLeaderOnAllTeams(const rt::Record& challenge, const RankingRowTap::Viewer& viewer)
{
    return viewer.role == "TL" && textOf(challenge, "team_type") == "inter_team";
}

}  // namespace

std::string textOf(const rt::Record& record, const char* key)
{
    return RankingEntry::textOf(record, key);
}

std::optional<std::int64_t> wholeOf(const rt::Record& record, const char* key)
{
    const std::optional<double> number = RankingEntry::numberOf(record, key);
    // The bound lies just under 2^53, where a double still holds every integer exactly, so the
    // cast below stays in range. NaN and infinities are turned away first.
    if (!number || !std::isfinite(*number) || std::abs(*number) > 9e15)
        return std::nullopt;
    // Fractions are cut toward zero: 2.9 gives 2 and -1.5 gives -1.
    return static_cast<std::int64_t>(std::trunc(*number));
}

std::optional<int> levelOf(const rt::Record& challenge)
{
    const std::optional<std::int64_t> level = wholeOf(challenge, "level");
    // The comparison is made on the 64-bit value, before narrowing, so a huge number can't wrap
    // into a valid level.
    if (level && (*level == INTER_GRP || *level == INTER_TEAM || *level == ONE_TEAM || *level == PAR_FONCTION))
        return static_cast<int>(*level);
    return std::nullopt;
}

std::vector<Column> columnsOf(std::optional<int> level)
{
    // An empty optional equals no integer, so an unknown level falls through every test to the
    // empty result. The other functions taking a level rely on this too.
    if (level == INTER_GRP)
        return {Column::Reps, Column::TeamLeaders, Column::GroupManagers};
    if (level == INTER_TEAM)
        return {Column::Reps, Column::TeamLeaders};
    if (level == ONE_TEAM || level == PAR_FONCTION)
        return {Column::Reps};
    return {};
}

const char* keyOf(Column column)
{
    switch (column) {
    case Column::TeamLeaders: return "users_AATC";
    case Column::GroupManagers: return "users_GRP";
    case Column::Reps: break;
    }
    return "users_ATC";
}

const char* captionOf(Column column)
{
    switch (column) {
    case Column::TeamLeaders: return "team-superviseur";
    case Column::GroupManagers: return "team-grp";
    case Column::Reps: break;
    }
    return "team-delegue";
}

// The pointers lead into the record itself, so they hold only as long as the record lives and its
// array isn't restructured. Entries that aren't objects are skipped, so positions can differ from
// the raw array: in [A, null, B], B comes second here but third in participantArray.
std::vector<const rt::Record*> participants(const rt::Record& challenge, Column column)
{
    const rt::Record* group = rt::fieldOf(challenge, keyOf(column), rt::Shape::Object);
    if (!group)
        return {};
    const rt::Record* users = rt::fieldOf(*group, "users", rt::Shape::Array);
    std::vector<const rt::Record*> entries;
    if (users)
        for (const rt::Record& entry : *users)
            if (entry.is_object())
                entries.push_back(&entry);
    return entries;
}

rt::Record* participantArray(rt::Record& challenge, Column column)
{
    // Each shape is checked before going a step deeper, and find leaves the record unchanged when
    // a key is absent.
    if (!challenge.is_object())
        return nullptr;
    const auto group = challenge.find(keyOf(column));
    if (group == challenge.end() || !group->is_object())
        return nullptr;
    const auto users = group->find("users");
    return users != group->end() && users->is_array() ? &*users : nullptr;
}

const rt::Record* leaderOf(const rt::Record& challenge, Column column)
{
    const std::vector<const rt::Record*> entries = participants(challenge, column);
    // Nothing is sorted here: the leader is simply the first object in the record's order.
    return entries.empty() ? nullptr : entries.front();
}

// For each known level this is the last column that columnsOf returns, so a change to one calls
// for a look at the other.
std::optional<Column> countedColumn(std::optional<int> level)
{
    if (level == INTER_GRP)
        return Column::GroupManagers;
    if (level == INTER_TEAM)
        return Column::TeamLeaders;
    if (level == ONE_TEAM || level == PAR_FONCTION)
        return Column::Reps;
    return std::nullopt;
}

const char* kindLabel(std::optional<int> level)
{
    if (level == INTER_GRP)
        return "add-challenge-inter-grp";
    if (level == INTER_TEAM)
        return "add-challenge-all-teams";
    if (level == ONE_TEAM)
        return "add-challenge-one-team";
    if (level == PAR_FONCTION)
        return "add-challenge-par-fonction";
    return "";
}

const char* countLabel(std::optional<int> level)
{
    if (level == INTER_GRP)
        return "add-challenge-groupes-participants";
    if (level == INTER_TEAM)
        return "add-challenge-equipes-participantes";
    if (level == ONE_TEAM || level == PAR_FONCTION)
        return "add-challenge-delegues-participants";
    return "";
}

const char* titleLabel(std::optional<int> level)
{
    if (level == INTER_GRP)
        return "titre-challenge-inter-grp";
    if (level == INTER_TEAM)
        return "titre-challenge-inter-team";
    if (level == ONE_TEAM)
        return "titre-challenge-one-team";
    if (level == PAR_FONCTION)
        return "titre-challenge-par-fonction";
    return "";
}

std::string objectiveText(const rt::Record& challenge)
{
    const std::string context = textOf(challenge, "context");
    for (const ContextRow& row : kContexts) {
        if (context != row.context)
            continue;
        std::string text = Label::label(row.label);
        if (!row.numberKey)
            return text;
        const std::string number = textOf(challenge, row.numberKey);
        const std::string mark = kNumberMark;
        // The search resumes after the inserted number, so inserted text is never scanned again.
        // With "Reach {?*?} now" and "50", the mark at 6 is replaced and the search goes on from
        // 8. A missing number is "", which just removes the mark.
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + number.size()))
            text.replace(at, mark.size(), number);
        return text;
    }
    return "";
}

bool isRunning(const rt::Record& challenge)
{
    // A missing or unreadable status is an empty optional, which differs from 0.0, so such a
    // challenge counts as not running.
    return RankingEntry::numberOf(challenge, "status") == 0.0;
}

// The order of the tests matters: a running challenge hides any verdict, and the viewer's own
// verdict outranks what the leaders suggest. Any other `win_status`, or none, moves on to the team
// type.
Badge badgeFor(const rt::Record& challenge, const RankingRowTap::Viewer& viewer)
{
    if (isRunning(challenge))
        return Badge::None;
    const std::optional<std::int64_t> verdict = wholeOf(challenge, "win_status");
    if (verdict == -1)
        return Badge::Looser;
    if (verdict == 1)
        return Badge::Winner;
    const std::string type = textOf(challenge, "team_type");
    if (type == "inter_grp" && (viewer.role == "GRP" || viewer.role == "TL")) {
        const rt::Record* leader = leaderOf(challenge, Column::GroupManagers);
        // A group manager is matched by his own token, a team leader by his group's. When the
        // column has nobody, the result is Looser, not Closed.
        const bool won = leader
                         && (viewer.role == "GRP" ? isViewer(viewer, textOf(*leader, "user_token"))
                                                  : !viewer.groupToken.empty()
                                                        && textOf(*leader, "group_token") == viewer.groupToken);
        return won ? Badge::Winner : Badge::Looser;
    }
    if (type == "inter_team" && viewer.role == "TL") {
        // The winner comes from the first element of `users_tokens`, not from the `users` entries
        // that leaderOf reads. A missing, empty or non-text token counts as lost.
        const rt::Record* aatc = rt::fieldOf(challenge, "users_AATC", rt::Shape::Object);
        const rt::Record* tokens = aatc ? rt::fieldOf(*aatc, "users_tokens", rt::Shape::Array) : nullptr;
        const bool won = tokens && !tokens->empty() && (*tokens)[0].is_string()
                         && isViewer(viewer, (*tokens)[0].get<std::string>());
        return won ? Badge::Winner : Badge::Looser;
    }
    return Badge::Closed;
}

bool mayMessage(const rt::Record& challenge, const RankingRowTap::Viewer& viewer)
{
    return isManager(viewer) && !teamLeaderOnAllTeams(challenge, viewer);
}

bool mayDelete(const rt::Record& challenge, const RankingRowTap::Viewer& viewer)
{
    // The head must be let through first: isManager includes him, so he would otherwise face the
    // creator test below.
    if (viewer.role == "CEO")
        return true;
    return isManager(viewer) && !teamLeaderOnAllTeams(challenge, viewer)
           && isViewer(viewer, textOf(challenge, "creator_user_token"));
}

std::optional<TimeLeft> timeLeft(const rt::Record& challenge, std::int64_t nowMs)
{
    const std::optional<std::int64_t> end = wholeOf(challenge, "date_fin");
    if (!end || *end <= nowMs)
        return std::nullopt;
    constexpr std::int64_t kHourMs = 3600 * 1000;
    // Both times are in milliseconds and the division drops the remainder: 90 minutes left gives 1
    // hour, and 30 minutes gives a count of 0, which is still a result.
    const std::int64_t hours = (*end - nowMs) / kHourMs;
    // The test uses the rounded-down hours, so 24 h 59 min still shows 24 hours, while 25 h and 47
    // h both show 1 day.
    if (hours <= 24)
        return TimeLeft{hours, false};
    return TimeLeft{hours / 24, true};
}

}  // namespace ChallengeRecord
