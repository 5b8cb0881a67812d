/*
 * Supplies the shared manager dashboard with the head's traits and a header line made of the
 * circle's name.
 */
#include "views/screens/dashboard/CEODashboard.h"

#include "data/User.h"

#include "runtime/text/TextCase.h"

namespace {

ManagerDashboard::Traits traits()
{
    return {ManagerRole::Head, "ceo_board", {"circle_token"}, "BgDashboardCeoGraph", "RepsInTeamsGraph",
            513, 593, 633, true, true, false};
}

}  // namespace

CEODashboard::CEODashboard(int bgClip, ComponentCallback callback) : ManagerDashboard(bgClip, callback, traits())
{
    // Called here because virtual calls made during the base constructor would not reach this
    // class's overrides.
    build();
}

CEODashboard::~CEODashboard() = default;

bool CEODashboard::isShowed()
{
    return isShowedAs<CEODashboard>();
}

std::string CEODashboard::headerLine() const
{
    return rt::upperCase(User::CIRCLE_NAME().value_or(""));
}
