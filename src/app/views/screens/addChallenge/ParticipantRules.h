#pragma once

#include "runtime/core/Record.h"

#include <optional>
#include <string>
#include <vector>

// Who may take part in a new challenge of each kind: how the form sets up its
// participant picker for the creator's role, and whether a confirmed list holds.
namespace ParticipantRules {

// The people picker's set-up for a person kind; the job-function picker (kind
// "par_fonction") takes none of it.
struct PickerSetup {
    std::string context;
    std::vector<std::string> usersContext;
    int tlSelectable = 0;
    int allSelectable = 0;
};

// Nothing for "par_fonction", an unknown kind, or a role that may not create it.
std::optional<PickerSetup> pickerSetup(const std::string& teamType, const std::string& role, int useGroup);

// A confirmed list tested for the kind: the list the panel shows (empty when refused),
// the toast of a refusal, and the dissociate choice it confirms.
struct Tested {
    rt::Record list = rt::Record::array();
    std::string refusal;
    bool dissociate = false;
};

// A one-team list must share the first entry's team, an all-teams list its group,
// unless the picker's dissociate toggle is on; the other kinds pass as they are.
Tested tested(const std::string& teamType, const rt::Record& list, bool toggleOn);

}  // namespace ParticipantRules
