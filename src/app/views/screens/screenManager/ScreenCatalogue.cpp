#include "views/screens/screenManager/ScreenCatalogue.h"

#include "display/clipPooler/FenrowClipPooler.h"
#include "views/screens/addVente/AddVente.h"
#include "views/screens/selectActionsType/SelectActionsType.h"
#include "views/screens/userList/UserList.h"
#include "views/screens/ventes/Ventes.h"
#include "views/screens/dashboard/CEODashboard.h"
#include "views/screens/dashboard/DCDashboard.h"
#include "views/screens/dashboard/GRPDashboard.h"
#include "views/screens/dashboard/TLDashboard.h"

#include "runtime/text/TextCase.h"

#include <algorithm>
#include <array>

namespace {

// A role's dashboard: the backdrop clip of the pool, awaited, shown first.
template <class Role>
ScreenSpec dashboardOf(const char* name, const char* role)
{
    return {name, FenrowClipPooler::DASHBOARD, {role}, true, true,
            [](int poolIndex, ComponentCallback callback) { return std::make_shared<Role>(poolIndex, std::move(callback)); }};
}

}  // namespace

const std::vector<ScreenSpec>& signedInScreens()
{
    // Each screen joins this table, in creation order, as it is built.
    static const std::vector<ScreenSpec> screens{
        dashboardOf<DCDashboard>("DCDashboard", "DC"),
        dashboardOf<TLDashboard>("TLDashboard", "TL"),
        dashboardOf<GRPDashboard>("GRPDashboard", "GRP"),
        dashboardOf<CEODashboard>("CEODashboard", "CEO"),
        {"AddVente", FenrowClipPooler::ADD_VENTE_BOTTOM, {}, true, false,
         [](int poolIndex, ComponentCallback callback) { return std::make_shared<AddVente>(poolIndex, std::move(callback)); }},
        {"Ventes", 23, {}, true, false,
         [](int poolIndex, ComponentCallback callback) { return std::make_shared<Ventes>(poolIndex, std::move(callback)); }},
        {"SelectActionsType", -1, {}, true, false,
         [](int poolIndex, ComponentCallback callback) { return std::make_shared<SelectActionsType>(poolIndex, std::move(callback)); }},
        {"UserList", 14, {"TL", "GRP", "CEO"}, true, false,
         [](int poolIndex, ComponentCallback callback) { return std::make_shared<UserList>(poolIndex, std::move(callback)); }},
    };
    return screens;
}

bool isKnownRole(const std::string& role)
{
    static constexpr std::array<const char*, 4> roles{"dc", "tl", "grp", "ceo"};
    const std::string lower = rt::lowerCase(role);
    return std::find(roles.begin(), roles.end(), lower) != roles.end();
}
