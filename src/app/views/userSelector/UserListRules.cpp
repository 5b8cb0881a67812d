/*
 * Decides who appears in the user list and in what order. `retain` copies the kept entries into
 * shared records, `sort` arranges them by the order that `orderFor` picks, and `filterByRole` and
 * `search` return new vectors over the same records, so a change to a record shows in each list
 * that holds it. `groupingFor` has to agree with `filterByRole`, since headers are built from the
 * leaders' records it lets through.
 */
#include "views/userSelector/UserListRules.h"

#include <algorithm>
#include <cctype>
#include <tuple>

namespace UserListRules {

namespace {

using UserRow::text;

std::string role(const rt::Record& record)
{
    return text(record, UserRow::ROLE);
}

bool isHeadOrGroupManager(const std::string& viewerRole)
{
    return viewerRole == "ceo" || viewerRole == "grp";
}

}  // namespace

std::string lowered(std::string text)
{
    // The cast matters: `tolower` is undefined for negative values, which a plain `char` can hold
    // for bytes above 127.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::vector<rt::Record> listEntries(const rt::Record& response)
{
    // Copies the entries, so the result does not depend on the response staying alive.
    std::vector<rt::Record> entries;
    for (const rt::Record* entry : rt::recordsOf(response, "list"))
        entries.push_back(*entry);
    return entries;
}

bool keeps(const Viewer& viewer, const rt::Record& entry)
{
    const std::string entryRole = role(entry);
    // Only reps are held to the team: a "tl" viewer of team A loses a "DC" of team B but keeps the
    // "TL" of team B.
    if (viewer.role == "tl")
        return entryRole != "DC" || text(entry, UserRow::TEAM_TOKEN) == viewer.teamToken;
    if (viewer.role == "grp")
        return (entryRole != "DC" && entryRole != "TL") || text(entry, UserRow::GROUP_TOKEN) == viewer.groupToken;
    return true;
}

Order orderFor(const std::string& context)
{
    if (context == "context_message" || context == "context_challenge_one_team")
        return Order::ByTeam;
    // Also the answer for a context that is not recognised.
    return Order::ByGroupDescending;
}

void sort(std::vector<UserRowPtr>& records, Order order)
{
    // Each order compares whole key tuples lexicographically, a descending key with its
    // sides swapped, so the comparison is a strict weak order. The keys are read once.
    struct Keyed {
        std::string group, team, rank, name;
        UserRowPtr record;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(records.size());
    for (auto& record : records) {
        const rt::Record& r = *record;
        std::string name = text(r, UserRow::LASTNAME);
        // Only this order ignores case in last names; in the other two, "Zed" comes before "adam".
        if (order == Order::ByGroupDescending)
            name = lowered(std::move(name));
        // The pointer moves out, leaving `records` with empty slots until the last loop refills
        // them in sorted order. The record itself stays put, so `r` remains valid.
        keyed.push_back({text(r, UserRow::GROUP_TOKEN), text(r, UserRow::TEAM_TOKEN), text(r, UserRow::SORTED_ROLE),
                         std::move(name), std::move(record)});
    }
    const auto less = [order](const Keyed& a, const Keyed& b) {
        switch (order) {
        case Order::ByTeam:
            return std::tie(a.group, a.team, a.rank, a.name) < std::tie(b.group, b.team, b.rank, b.name);
        case Order::ByGroupThenRole:
            return std::tie(a.group, a.rank, a.team, a.name) < std::tie(b.group, b.rank, b.team, b.name);
        case Order::ByGroupDescending:
            break;
        }
        // Group and team have their sides swapped and so descend, while rank and name ascend: all
        // of "g2" comes before "g1", and within "g2" the rank decides before the team. Tokens
        // compare as text, so "9" ranks above "10".
        return std::tie(b.group, a.rank, b.team, a.name) < std::tie(a.group, b.rank, a.team, b.name);
    };
    std::stable_sort(keyed.begin(), keyed.end(), less);
    for (std::size_t i = 0; i < keyed.size(); ++i)
        records[i] = std::move(keyed[i].record);
}

std::vector<UserRowPtr> filterByRole(const std::vector<UserRowPtr>& records, RoleButton button,
                                     const std::string& viewerRole)
{
    const bool wide = isHeadOrGroupManager(viewerRole);
    const auto retained = [&](const std::string& r) {
        switch (button) {
        case RoleButton::Reps:
            // Viewers with a wide view also get the team leaders, whose records `UserBatch::take`
            // needs for the team headers; the next case does the same with group managers. A "dc"
            // viewer gets the reps alone.
            return r == "DC" || (wide && r == "TL");
        case RoleButton::TeamLeaders:
            return r == "TL" || (wide && r == "GRP");
        case RoleButton::GroupManagers:
            return r == "GRP";
        case RoleButton::Head:
            return r == "CEO";
        }
        return false;
    };
    std::vector<UserRowPtr> out;
    std::copy_if(records.begin(), records.end(), std::back_inserter(out),
                 [&](const UserRowPtr& record) { return retained(role(*record)); });
    return out;
}

Grouping groupingFor(RoleButton button, const std::string& viewerRole)
{
    const bool wide = isHeadOrGroupManager(viewerRole);
    // The same conditions under which `filterByRole` adds the leaders; changing one without the
    // other would leave groupings without headers, or leaders without a grouping.
    return {.byTeams = wide && button == RoleButton::Reps, .byGroups = wide && button == RoleButton::TeamLeaders};
}

std::vector<UserRowPtr> search(const std::vector<UserRowPtr>& records, const std::string& typed)
{
    const std::string needle = lowered(typed);
    std::vector<UserRowPtr> out;
    std::copy_if(records.begin(), records.end(), std::back_inserter(out), [&](const UserRowPtr& record) {
        // One field must contain the whole text: "ann lee" does not find first name "Ann" with
        // last name "Lee". Empty text is found in any field, so it keeps everyone.
        for (const char* key : {UserRow::ROLE, UserRow::FIRSTNAME, UserRow::LASTNAME, UserRow::POSTE})
            if (lowered(text(*record, key)).find(needle) != std::string::npos)
                return true;
        return false;
    });
    return out;
}

}  // namespace UserListRules
