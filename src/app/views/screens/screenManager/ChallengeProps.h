#pragma once

#include "views/screens/Screen.h"

#include "runtime/core/Record.h"

#include <optional>
#include <string>

// The properties of the challenge form and its product step, as the routes name them
// (ScreenProps).
namespace challengeProps {

// The screen's properties, or nothing when it is neither.
std::optional<rt::Record> read(const Screen& screen);
// Writes one property; false when the screen is neither or has no such property.
bool write(Screen& screen, const std::string& name, const rt::Record& value);

}  // namespace challengeProps
