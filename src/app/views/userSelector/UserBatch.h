#pragma once

#include "models/UserRow.h"

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

// The rows that one batch of the user selector builds from the front of its remaining
// records: person rows, and the team and group header rows that the context and the
// grouping call for. Headers link only to person rows of their own batch.
namespace UserBatch {

inline constexpr std::size_t MAX_ITEMS = 15;

struct Settings {
    std::string context;
    std::string viewerRole;  // lower case
    bool byTeams = false;    // the reps list is grouped under team headers
    bool byGroups = false;   // the team-leaders list is grouped under group headers
};

struct Row {
    enum class Kind { Person, TeamHeader, GroupHeader };
    Kind kind = Kind::Person;
    // A person row's own record (its `type` set to "item"); a header's copy of the
    // record it stands for, `user_token` "" and `type` "team_item" or "grp_item".
    UserRowPtr record;
    // A person row's headers within the batch, as indices into it; -1 for none.
    int teamHeader = -1;
    int groupHeader = -1;
};

// Takes up to MAX_ITEMS records from the front of `remaining` and plans their rows.
std::vector<Row> take(std::deque<UserRowPtr>& remaining, const Settings& settings);

}  // namespace UserBatch
