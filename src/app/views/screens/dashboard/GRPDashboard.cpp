/*
 * Sets up the shared manager dashboard for the group manager's role, with fixed traits and the
 * group's name in capitals as header.
 */
#include "views/screens/dashboard/GRPDashboard.h"

#include "data/User.h"

#include "runtime/text/TextCase.h"

namespace {

ManagerDashboard::Traits traits()
{
    return {ManagerRole::GroupManager, "grp_board", {"group_token", "circle_token"}, "BgDashboardCeoGraph", "RepsInTeamsGraph",
            513, 593, 633, true, true, true};
}

}  // namespace

GRPDashboard::GRPDashboard(int bgClip, ComponentCallback callback) : ManagerDashboard(bgClip, callback, traits())
{
    // Virtual calls made from here reach this class's `headerLine`; from the base constructor they
    // would not.
    build();
}

GRPDashboard::~GRPDashboard() = default;

bool GRPDashboard::isShowed()
{
    return isShowedAs<GRPDashboard>();
}

std::string GRPDashboard::headerLine() const
{
    return rt::upperCase(User::GROUP_NAME().value_or(""));
}
