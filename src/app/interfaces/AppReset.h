#pragma once

#include "toolkit/utils/SingleInstance.h"

// The app's rebuild, for the screens that end a session: the app's entry serves it,
// so that a screen asks for it without knowing the entry. Nothing while no app runs.
class AppReset {
public:
    static constexpr const char* SECOND_INSTANCE_ERROR = "AppReset: the app runs once";

    // Tears the views down and builds them again; a logout also clears the store,
    // the picture cache and the push tags.
    static void request(bool logout = false)
    {
        if (AppReset* app = SingleInstance<AppReset>::existing())
            app->resetApp(logout);
    }

protected:
    AppReset() = default;
    ~AppReset() = default;
    virtual void resetApp(bool logout) = 0;
};
