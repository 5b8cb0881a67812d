#pragma once

// The values a side menu's close reports as its choice: one per entry or button.
namespace MenuButtons {
inline constexpr const char* DASHBOARD = "dashboard";
inline constexpr const char* OBJECTIFS = "objectifs";
inline constexpr const char* RANKING = "ranking";
inline constexpr const char* CATALOGUE = "catalogue";
inline constexpr const char* VENTES = "ventes";
inline constexpr const char* CHALLENGES = "challenges";
inline constexpr const char* TEAM = "team";
inline constexpr const char* PROFIL = "profil";
inline constexpr const char* PARAMETRES = "parametres";
}  // namespace MenuButtons
