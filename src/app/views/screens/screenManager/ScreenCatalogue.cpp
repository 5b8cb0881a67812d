#include "views/screens/screenManager/ScreenCatalogue.h"

#include "display/clipPooler/FenrowClipPooler.h"
#include "views/screens/dashboard/CEODashboard.h"
#include "views/screens/dashboard/DCDashboard.h"
#include "views/screens/dashboard/GRPDashboard.h"
#include "views/screens/dashboard/TLDashboard.h"
#include "views/screens/rankingChooser/SelectRankingOneType.h"
#include "views/screens/rankingChooser/SelectRankingTwoType.h"
#include "views/screens/rankingOne/RankingOne.h"
#include "views/screens/rankingTwo/RankingTwo.h"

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

// A screen of every role, awaited before the app counts as ready.
template <class Kind>
ScreenSpec screenOf(const char* name, int poolIndex)
{
    return {name, poolIndex, {}, true, false,
            [](int index, ComponentCallback callback) { return std::make_shared<Kind>(index, std::move(callback)); }};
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
        screenOf<RankingOne>("RankingOne", FenrowClipPooler::RANKING_BODY),
        screenOf<SelectRankingOneType>("SelectRankingOneType", FenrowClipPooler::SEND_MESSAGE_BG),
        screenOf<SelectRankingTwoType>("SelectRankingTwoType", FenrowClipPooler::SEND_MESSAGE_BG),
        screenOf<RankingTwo>("RankingTwo", FenrowClipPooler::RANKING_BODY),
    };
    return screens;
}

bool isKnownRole(const std::string& role)
{
    static constexpr std::array<const char*, 4> roles{"dc", "tl", "grp", "ceo"};
    const std::string lower = rt::lowerCase(role);
    return std::find(roles.begin(), roles.end(), lower) != roles.end();
}
