#pragma once

#include "views/screens/team/MemberForm.h"

#include <vector>

// The fields of the member forms' bodies, in the order their tap areas are tested.
namespace MemberFields {

// The rep form (ParamsAddDcGraph).
std::vector<MemberField> rep();
// The team-leader form (ParamsAddTlGraph), with its period box, or the group-manager
// form (ParamsAddGRPGraph), whose name field names the group.
enum class Manager { TeamLeader, GroupManager };
std::vector<MemberField> manager(Manager kind);

}  // namespace MemberFields
