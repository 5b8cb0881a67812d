#pragma once

#include "runtime/core/Record.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

// One person as the server's person lists deliver it and screens pass it on: a record
// with the server's keys (roles upper case: "DC", "TL", "GRP", "CEO"). Selectors share
// the very record, so a row and the selection see the same marks.
using UserRowPtr = std::shared_ptr<rt::Record>;

namespace UserRow {

inline constexpr const char* USER_TOKEN = "user_token";
inline constexpr const char* PICT_TOKEN = "pict_token";
inline constexpr const char* FIRSTNAME = "firstname";
inline constexpr const char* LASTNAME = "lastname";
inline constexpr const char* ROLE = "role";
inline constexpr const char* POSTE = "poste";
inline constexpr const char* MAXIME = "maxime";
inline constexpr const char* TEAM_TOKEN = "team_token";
inline constexpr const char* TEAM_NAME = "team_name";
inline constexpr const char* GROUP_TOKEN = "group_token";
inline constexpr const char* GROUP_NAME = "group_name";
inline constexpr const char* ACTIVATED = "activated";
// Marks a selector adds to the records it retains.
inline constexpr const char* SORTED_ROLE = "sorted_role";
inline constexpr const char* SELECTED = "selected";
inline constexpr const char* TYPE = "type";

// A field as text: texts as they are, numbers as numberText, "" when missing, null or
// of another kind. Never throws, whatever the record.
std::string text(const rt::Record& row, std::string_view key);
// A field as a number: a number, or a text that is wholly a number ("2", " 3"); nothing
// otherwise.
std::optional<double> number(const rt::Record& row, std::string_view key);
// The role's rank letter, "a" for CEO to "d" for DC, from the role upper-cased; "" for
// any other role.
std::string sortedRole(std::string_view role);

}  // namespace UserRow

// The values of `activated`.
namespace ActivatedCode {

// Below this, the account is not active: lists grey it out, selectors drop it.
inline constexpr int ACTIVE = 2;
// A placeholder person for a post nobody holds; listed like an active account.
inline constexpr int VACANCY = 3;

// Active or a vacancy; a missing or unreadable value counts as not active.
bool isListed(const rt::Record& row);

}  // namespace ActivatedCode
