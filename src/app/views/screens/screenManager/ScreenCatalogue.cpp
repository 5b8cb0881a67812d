#include "views/screens/screenManager/ScreenCatalogue.h"

#include "display/clipPooler/FenrowClipPooler.h"
#include "views/screens/dashboard/DCDashboard.h"

#include "runtime/text/TextCase.h"

#include <algorithm>
#include <array>

const std::vector<ScreenSpec>& signedInScreens()
{
    // Each screen joins this table, in creation order, as it is built.
    static const std::vector<ScreenSpec> screens{
        {"DCDashboard", FenrowClipPooler::DASHBOARD, {"DC"}, true, true,
         [](int poolIndex, ComponentCallback callback) { return std::make_shared<DCDashboard>(poolIndex, std::move(callback)); }},
    };
    return screens;
}

bool isKnownRole(const std::string& role)
{
    static constexpr std::array<const char*, 4> roles{"dc", "tl", "grp", "ceo"};
    const std::string lower = rt::lowerCase(role);
    return std::find(roles.begin(), roles.end(), lower) != roles.end();
}
