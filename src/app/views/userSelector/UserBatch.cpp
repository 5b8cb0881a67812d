/*
 * Turns queued records into planned rows, one batch at a time. `take` works out from the settings
 * which headers apply, then pops each record and may add a team header, a group header and a
 * person row for it, in that order. Headers are remembered by index, which stays valid while
 * `rows` grows.
 */
#include "views/userSelector/UserBatch.h"

namespace UserBatch {

namespace {

using UserRow::text;

UserRowPtr headerCopy(const rt::Record& record, const char* type)
{
    // Copied so that the blank token and the header type do not reach the person's own record,
    // which other lists may share.
    auto copy = std::make_shared<rt::Record>(record);
    (*copy)[UserRow::USER_TOKEN] = "";
    (*copy)[UserRow::TYPE] = type;
    return copy;
}

}  // namespace

std::vector<Row> take(std::deque<UserRowPtr>& remaining, const Settings& s)
{
    const bool wideViewer = s.viewerRole == "ceo" || s.viewerRole == "grp";
    const bool message = s.context == "context_message";
    const bool oneTeam = s.context == "context_challenge_one_team";
    const bool groupHeadersReplaceRows =
        s.viewerRole == "ceo" && (s.context == "context_challenge_inter_team" || s.context == "context_catalogue");

    std::vector<Row> rows;
    std::string notedTeam;
    bool teamNoted = false;
    int lastTeamHeader = -1;
    int lastGroupHeader = -1;
    const auto addHeader = [&](Row::Kind kind, const rt::Record& record) {
        const bool team = kind == Row::Kind::TeamHeader;
        rows.push_back({kind, headerCopy(record, team ? "team_item" : "grp_item")});
        (team ? lastTeamHeader : lastGroupHeader) = static_cast<int>(rows.size()) - 1;
    };

    // The limit counts records, not rows: a leader can give both a header and a person row, so 15
    // records may yield more than 15 rows.
    for (std::size_t taken = 0; taken < MAX_ITEMS && !remaining.empty(); ++taken) {
        UserRowPtr record = remaining.front();
        remaining.pop_front();
        const std::string role = text(*record, UserRow::ROLE);
        const std::string team = text(*record, UserRow::TEAM_TOKEN);

        bool personRow = true;
        // `teamNoted` tells "no team yet" from a team whose token is empty. A team gets a header
        // only if its first record in the batch is a "TL"; in the one-team challenge that header
        // replaces the leader's own row.
        if (wideViewer && (oneTeam || (message && s.byTeams)) && (!teamNoted || team != notedTeam)) {
            notedTeam = team;
            teamNoted = true;
            if (role == "TL") {
                addHeader(Row::Kind::TeamHeader, *record);
                personRow = !oneTeam;
            }
        }
        if (role == "GRP" && groupHeadersReplaceRows) {
            addHeader(Row::Kind::GroupHeader, *record);
            personRow = false;
        } else if (role == "GRP" && message && s.byGroups && wideViewer) {
            addHeader(Row::Kind::GroupHeader, *record);
        }
        if (!personRow)
            continue;

        (*record)[UserRow::TYPE] = "item";
        Row row{Row::Kind::Person, record};
        // For a "ceo" in a message grouped by teams, TL of A, DC of A, DC of B give header 0, then
        // persons 1 and 2 linked to 0; the last person, of team B, keeps -1.
        if (lastTeamHeader >= 0 && text(*rows[lastTeamHeader].record, UserRow::TEAM_TOKEN) == team)
            row.teamHeader = lastTeamHeader;
        if (lastGroupHeader >= 0 &&
            text(*rows[lastGroupHeader].record, UserRow::GROUP_TOKEN) == text(*record, UserRow::GROUP_TOKEN))
            row.groupHeader = lastGroupHeader;
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace UserBatch
