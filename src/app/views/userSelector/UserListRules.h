#pragma once

#include "models/UserRow.h"

#include <string>
#include <vector>

// The data rules of the user selector, apart from its screen: which people of a
// `user_listv3` reply a viewer keeps, how they are ordered, and what a role button
// or a search retains. Pure functions over the records.
namespace UserListRules {

// The signed-in viewer as the rules read it; `role` in lower case as the user record
// stores it ("dc", "tl", "grp", "ceo").
struct Viewer {
    std::string role;
    std::string teamToken;
    std::string groupToken;
};

// The entries of a reply's `response.list`, in the reply's order, whether it is an
// array or an object keyed by token; entries that are no objects are left out, and
// anything else gives none.
std::vector<rt::Record> listEntries(const rt::Record& response);

// Whether `viewer` keeps an active entry: a team leader drops the reps of other teams,
// a group manager the reps and team leaders of other groups; others keep everyone.
bool keeps(const Viewer& viewer, const rt::Record& entry);

// The reply turned into the retained records: inactive entries dropped, the keep
// rules applied, `sorted_role` set and `selected` set for tokens `isSelected` names.
template <class IsSelected>
std::vector<UserRowPtr> retain(const Viewer& viewer, const std::vector<rt::Record>& entries, IsSelected isSelected);

enum class Order {
    ByTeam,          // message, one-team challenge: group, team, role, last name, all ascending
    ByGroupDescending,  // catalogue, inter-team and inter-group challenges
    ByGroupThenRole,    // after the team-leaders button groups by group
};
Order orderFor(const std::string& context);
// Sorts by a strict weak order of whole key values; a missing field counts as "".
// Stable, so records equal on every key keep the reply's order.
void sort(std::vector<UserRowPtr>& records, Order order);

enum class RoleButton { Reps, TeamLeaders, GroupManagers, Head };
// The records a role button retains for `viewerRole`, in order.
std::vector<UserRowPtr> filterByRole(const std::vector<UserRowPtr>& records, RoleButton button,
                                     const std::string& viewerRole);
// The grouping flags a button sets: {teams grouping, groups grouping}.
struct Grouping {
    bool byTeams = false;
    bool byGroups = false;
};
Grouping groupingFor(RoleButton button, const std::string& viewerRole);

// The records whose role, first name, last name or job contains `typed`, all compared
// in lower case.
std::vector<UserRowPtr> search(const std::vector<UserRowPtr>& records, const std::string& typed);

// ASCII lower case, as the search and the case-blind last-name key compare.
std::string lowered(std::string text);

template <class IsSelected>
std::vector<UserRowPtr> retain(const Viewer& viewer, const std::vector<rt::Record>& entries, IsSelected isSelected)
{
    std::vector<UserRowPtr> kept;
    for (const auto& entry : entries) {
        if (!ActivatedCode::isListed(entry) || !keeps(viewer, entry))
            continue;
        auto record = std::make_shared<rt::Record>(entry);
        if (isSelected(UserRow::text(entry, UserRow::USER_TOKEN)))
            (*record)[UserRow::SELECTED] = true;
        const std::string rank = UserRow::sortedRole(UserRow::text(entry, UserRow::ROLE));
        if (!rank.empty())
            (*record)[UserRow::SORTED_ROLE] = rank;
        kept.push_back(std::move(record));
    }
    return kept;
}

}  // namespace UserListRules
