#pragma once

#include "interfaces/CallbackData.h"
#include "views/screens/Screen.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// One screen of the signed-in app, as the screen manager creates it.
struct ScreenSpec {
    std::string name;
    // The pool index given to the screen (-1 for none).
    int poolIndex = -1;
    // The roles it is made for, as the user record writes them compared upper-cased
    // ("DC", "TL", "GRP", "CEO"); empty for every role.
    std::vector<std::string> roles;
    // Whether the first show of the dashboard waits for its "ready".
    bool awaited = true;
    // The role's dashboard (shown first, the target of backs without a previous screen).
    bool dashboard = false;
    std::function<std::shared_ptr<Screen>(int poolIndex, ComponentCallback callback)> make;
};

// The screens of the signed-in app, in the order they are created.
const std::vector<ScreenSpec>& signedInScreens();

// The roles a user record may hold.
bool isKnownRole(const std::string& role);
