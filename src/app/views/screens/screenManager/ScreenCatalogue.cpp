#include "views/screens/screenManager/ScreenCatalogue.h"

#include <algorithm>
#include <array>
#include <cctype>

const std::vector<ScreenSpec>& signedInScreens()
{
    // Each screen joins this table, in creation order, as it is built.
    static const std::vector<ScreenSpec> screens;
    return screens;
}

bool isKnownRole(const std::string& role)
{
    static constexpr std::array<const char*, 4> roles{"dc", "tl", "grp", "ceo"};
    std::string lower = role;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::find(roles.begin(), roles.end(), lower) != roles.end();
}
