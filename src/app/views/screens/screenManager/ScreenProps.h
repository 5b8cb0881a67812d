#pragma once

#include "views/screens/Screen.h"

#include "runtime/core/Record.h"

#include <functional>
#include <string>

// The context properties of the screens, by the names the route rules give them: what
// a route writes on a screen before showing it, and what the rules read of the
// screen a route leaves. `previousScreen` goes by screen name (null for none).
namespace screenProps {

struct Screens {
    // The screen of that route name, or nullptr.
    std::function<Screen*(const std::string& name)> find;
    // The route name of a screen ("" for none).
    std::function<std::string(const Screen* screen)> nameOf;
};

// Every property of `screen` that `write` can set, as `write` takes it.
rt::Record read(const Screen& screen, const Screens& screens);

// Writes each property of `props` on `screen`; a property the screen does not have is
// logged and skipped. "callbackData": "line_in_progress" hands the photo screen the
// add-action form's line itself, so that the photo's token lands in the form.
void write(Screen& screen, const rt::Record& props, const Screens& screens);

}  // namespace screenProps
