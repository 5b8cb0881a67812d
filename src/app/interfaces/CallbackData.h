#pragma once

#include "runtime/core/Callback.h"
#include "runtime/core/Lifetime.h"
#include "runtime/core/Record.h"

#include <string>

// The one record a component passes to its owner's callback: what happened
// (`type`, lower-case words joined by underscores: "ready", "showed", "click_back"),
// who calls back (`target`, nullptr where a widget leaves it out), and the fields
// of that type ("list", "data", "user_token", ...). A component opened with the
// caller's own parameter record gives that record back in `fields`, so the
// caller's own fields come back to it.
struct CallbackData {
    std::string type;
    const rt::Trackable* target = nullptr;
    rt::Record fields = rt::Record::object();
};

// The owner's callback of a component.
using ComponentCallback = rt::Callback<const CallbackData&>;
