/*
 * Configures the shared manager dashboard for a team leader through one fixed set of traits, and
 * supplies the header line from the team's name and the home label.
 */
#include "views/screens/dashboard/TLDashboard.h"

#include "data/User.h"
#include "models/Label.h"

#include "runtime/text/TextCase.h"

namespace {

ManagerDashboard::Traits traits()
{
    return {ManagerRole::TeamLeader, "tl_board", {"team_token", "circle_token"}, "BgDashboardTlGraph", "MyPositionGraph",
            513, 553, 593, false, false, true};
}

}  // namespace

TLDashboard::TLDashboard(int bgClip, ComponentCallback callback) : ManagerDashboard(bgClip, callback, traits())
{
    // Called once the base is complete, so that headerLine resolves to this class.
    build();
}

TLDashboard::~TLDashboard() = default;

bool TLDashboard::isShowed()
{
    return isShowedAs<TLDashboard>();
}

std::string TLDashboard::headerLine() const
{
    return rt::upperCase(User::TEAM_NAME().value_or("")) + " - " + rt::upperCase(Label::label("menu-accueil"));
}
