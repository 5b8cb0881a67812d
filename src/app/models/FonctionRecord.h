#pragma once

#include "runtime/core/Record.h"

#include <memory>

// One job function of the circle as `fonction_list` delivers it: `fonction_token`,
// `fonction_name` and `users`, how many members hold it (a number, or numeric text).
using FonctionRecordPtr = std::shared_ptr<rt::Record>;

namespace FonctionRecord {

inline constexpr const char* FONCTION_TOKEN = "fonction_token";
inline constexpr const char* FONCTION_NAME = "fonction_name";
inline constexpr const char* USERS = "users";

// At least one member holds the function; a missing or unreadable count means none.
bool isHeld(const rt::Record& record);

}  // namespace FonctionRecord
