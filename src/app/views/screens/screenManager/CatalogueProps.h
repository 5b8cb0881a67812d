#pragma once

#include "views/screens/Screen.h"

#include "runtime/core/Record.h"

#include <optional>
#include <string>

// The context properties of the catalogue, the product form and the product list, as
// the routes name them (ScreenProps).
namespace catalogueProps {

// The screen's properties, or nothing when it is none of these three.
std::optional<rt::Record> read(const Screen& screen);
// Writes one property; false when the screen is none of these or has no such property.
bool write(Screen& screen, const std::string& name, const rt::Record& value);

}  // namespace catalogueProps
