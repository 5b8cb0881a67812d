#pragma once

#include "runtime/core/Record.h"

#include <optional>
#include <string>
#include <vector>

// What the member list decides from its data alone: which rows of a reply it keeps,
// what a row says, who sees the add button and where, and what a tap on a row does.
// Roles are compared upper-cased ("DC", "TL", "GRP", "CEO"); places are design units.
namespace TeamRules {

// ActivatedCode: below 2 an account that is not active, 2 active, 3 a vacancy.
inline constexpr int ACTIVE = 2;
inline constexpr int VACANCY = 3;

// The rows a reply leaves at a level, numbered from 1 in reply order, and the team
// leader row that heads a rep's own list (the last one of the reply).
struct KeptRows {
    std::vector<rt::Record> rows;
    std::optional<rt::Record> teamLeader;
};
KeptRows keep(const rt::Record& list, int level, bool viewerIsRep);

// A row's `activated` read as an integer (a numeric text counts; anything else 0).
int activated(const rt::Record& row);

// The figure of a row: `record`, else the whole part of `moyenne`, else `score`, else
// empty; a value missing, empty or 0 counts as absent.
std::string points(const rt::Record& row);
// The line under the name, by the row's role; a vacancy shows its post between stars.
std::string motto(const rt::Record& row);

// The add button and the list's resting top, by viewer and level.
struct Layout {
    std::optional<std::string> buttonLabel;  // the label key; nothing: no button
    double buttonY = 130;
    double listTop = 130;
};
// `header` is the row shown as the badge (nothing when none is known).
Layout layout(const std::string& viewerRole, int level, const std::optional<rt::Record>& header, bool circleUsesGroups);
// What the add button reports: "add_dc", "add_tl", "add_grp", or nothing.
std::optional<std::string> addType(const std::string& viewerRole, int level);

// Whether the row carries its delete mark for this viewer.
bool showsDeleteMark(const std::string& viewerRole, const rt::Record& row);

enum class Deletion { Rep, TeamLeader, VacantTeam, GroupManager, VacantGroup };
// One deletion: the confirmation's body, the request and its body, the toast after
// it, and whether the list reloads (else the row's gap closes).
struct DeletionPlan {
    Deletion kind;
    std::string confirmLabel;
    std::string action;
    rt::Record body;
    std::optional<std::string> toastLabel;
    bool reloads;
};
DeletionPlan plan(Deletion kind, const rt::Record& row);

// What a row tap does, by the first rule that holds.
struct RowTapResult {
    enum class Kind { Nothing, Delete, Profile, TeamVacancy, GroupVacancy, Item };
    Kind kind = Kind::Nothing;
    std::optional<Deletion> deletion;
};
// `x` is the tap's stage x in design units, `rowX` the row's left edge and `belowTop`
// how far below the row's top edge the tap lies, both in design units.
RowTapResult rowTap(const std::string& viewerRole, int level, const rt::Record& row, double x, double rowX,
                    double belowTop);

// The record a row tap and a vacancy's first choice report: the row's tokens and
// `data` {user: the row's record with `poste` set, "" when it has none}.
rt::Record rowFields(const rt::Record& row);

}  // namespace TeamRules
